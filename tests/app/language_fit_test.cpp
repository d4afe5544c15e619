// Every caption of the window fits the control the layout gives it, in German and in every
// language of po/: a button's lines within its margins and height, a check box's or radio button's
// text beside its mark, a sized label's words within its box, a label sized to its text within its
// panel and clear of every control it is clear of in German, and the instructions' lines within
// the memo. A text that does not fit is named with its language, so that a shorter wording can be
// found; no font shrinks and no control moves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "platform/ui/qt/native_control.h"
#include "scoped_language.h"

namespace {

constexpr int kButtonMargin = 4;  // free on each side of a button's caption

std::string NameOf(const QWidget& widget) { return widget.objectName().toStdString(); }

std::vector<std::string> Languages() {
  std::vector<std::string> languages;
  std::istringstream listed(VELMORAT_TEST_LANGUAGES);
  for (std::string language; listed >> language;) languages.push_back(language);
  return languages;
}

// What does not fit in the window as one language lays it out, and which controls each label
// sized to its text overlaps.
struct Fit {
  std::vector<std::string> faults;
  std::map<std::string, std::set<std::string>> labelOverlaps;
};

void CheckButton(const QPushButton& button, std::vector<std::string>& faults) {
  const QFontMetrics metrics(button.font());
  const QStringList lines = button.text().split('\n');
  for (const QString& line : lines) {
    if (metrics.horizontalAdvance(line) > button.width() - 2 * kButtonMargin) {
      faults.push_back(NameOf(button) + ": \"" + line.toStdString() + "\" is wider than the button");
    }
  }
  if (static_cast<int>(lines.size()) * metrics.height() > button.height()) {
    faults.push_back(NameOf(button) + ": " + std::to_string(lines.size()) + " lines are higher than the button");
  }
}

// The mark, the space after it, then the text: within the control's width.
void CheckMarkedText(const QAbstractButton& button, bool checkBox, std::vector<std::string>& faults) {
  const QStyle& style = *button.style();
  const int mark = style.pixelMetric(checkBox ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
  const int space = style.pixelMetric(checkBox ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
  const int needed = mark + space + QFontMetrics(button.font()).horizontalAdvance(button.text());
  if (!button.text().isEmpty() && needed > button.width()) {
    faults.push_back(NameOf(button) + ": \"" + button.text().toStdString() + "\" needs " + std::to_string(needed) +
                     " of " + std::to_string(button.width()) + " pixels");
  }
}

void CheckLabel(const QLabel& label, Fit& fit) {
  if (label.wordWrap()) {
    const QFontMetrics metrics(label.font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text());
    if (needed.height() > label.height() || needed.width() > label.width()) {
      fit.faults.push_back(NameOf(label) + ": \"" + label.text().toStdString() + "\" does not fit its box");
    }
    return;
  }
  const QWidget& panel = *label.parentWidget();
  if (!panel.rect().contains(label.geometry())) {
    fit.faults.push_back(NameOf(label) + ": \"" + label.text().toStdString() + "\" reaches beyond its panel");
  }
  for (const QObject* child : panel.children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling != nullptr && sibling != &label && sibling->geometry().intersects(label.geometry())) {
      fit.labelOverlaps[NameOf(label)].insert(NameOf(*sibling));
    }
  }
}

void CheckMemo(const QPlainTextEdit& memo, std::vector<std::string>& faults) {
  const QFontMetrics metrics(memo.font());
  for (const QString& line : memo.toPlainText().split('\n')) {
    if (metrics.horizontalAdvance(line) > memo.viewport()->width()) {
      faults.push_back(NameOf(memo) + ": the line \"" + line.toStdString() + "\" is wider than the memo");
    }
  }
}

Fit FitOfTheWindow() {
  TForm1 form;
  Fit fit;
  for (QWidget* widget : ui::WidgetOf(form).findChildren<QWidget*>()) {
    if (const auto* button = qobject_cast<QPushButton*>(widget)) CheckButton(*button, fit.faults);
    if (const auto* box = qobject_cast<QCheckBox*>(widget)) CheckMarkedText(*box, true, fit.faults);
    if (const auto* radio = qobject_cast<QRadioButton*>(widget)) CheckMarkedText(*radio, false, fit.faults);
    if (const auto* label = qobject_cast<QLabel*>(widget)) CheckLabel(*label, fit);
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(widget)) CheckMemo(*memo, fit.faults);
  }
  return fit;
}

TEST(LanguageFitTest, EveryCaptionFitsItsControlInEveryLanguage) {
  const Fit german = FitOfTheWindow();
  EXPECT_EQ(german.faults, std::vector<std::string>{}) << "German";
  const std::vector<std::string> languages = Languages();
  ASSERT_FALSE(languages.empty());
  for (const std::string& language : languages) {
    const ScopedLanguage chosen(language, VELMORAT_TEST_CATALOGS);
    const Fit translated = FitOfTheWindow();
    EXPECT_EQ(translated.faults, std::vector<std::string>{}) << language;
    for (const auto& [label, overlaps] : translated.labelOverlaps) {
      const auto inGerman = german.labelOverlaps.find(label);
      const std::set<std::string> allowed =
          inGerman != german.labelOverlaps.end() ? inGerman->second : std::set<std::string>{};
      for (const std::string& other : overlaps) {
        EXPECT_TRUE(allowed.count(other) > 0) << language << ": " << label << " overlaps " << other;
      }
    }
  }
}

}  // namespace
