#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

// Every text of the window a user sees or hears (captions, the memos' texts, accessible names and
// descriptions), each with the control's name and what it is: "Button7 caption".
inline std::vector<std::pair<std::string, std::string>> TextsOfTheWindow(QWidget& window) {
  std::vector<std::pair<std::string, std::string>> texts;
  const auto add = [&texts](const QWidget& widget, const char* what, const QString& text) {
    if (!text.isEmpty())
      texts.emplace_back(widget.objectName().toStdString() + " " + what, text.toStdString());
  };
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    add(*widget, "name", widget->accessibleName());
    add(*widget, "description", widget->accessibleDescription());
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) add(*widget, "caption", button->text());
    if (const auto* label = qobject_cast<QLabel*>(widget)) add(*widget, "caption", label->text());
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(widget)) add(*widget, "text", memo->toPlainText());
  }
  return texts;
}
