#pragma once

#include <QLineEdit>
#include <string>

namespace ui {

// A one-line text box.
class TEdit : public QLineEdit {
 public:
  TEdit(QWidget* parent, int left, int top, int width, int height, const std::string& text = {});

  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
};

}  // namespace ui
