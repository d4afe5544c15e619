// Every caption of the window fits the control the layout gives it, in German and in every
// language of po/: a button's lines within its margins and height, a check box's or radio button's
// text beside its mark, a sized label's words within its box, a label sized to its text within its
// panel and clear of every control it is clear of in German, and the instructions' lines within
// the memo. A text that does not fit is named with its language, so that a shorter wording can be
// found; no font shrinks and no control moves. In the pseudo-language every text shown or told
// comes bracketed from the catalog: a text without its brackets escaped it.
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
#include <QTextDocument>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/qt/native_control.h"
#include "scoped_language.h"
#include "window_driver.h"
#include "window_texts.h"

namespace {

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
    if (metrics.horizontalAdvance(line) > button.width() - 2 * ui::kButtonCaptionMargin) {
      faults.push_back(NameOf(button) + ": \"" + line.toStdString() + "\" is wider than the button");
    }
  }
  if (static_cast<int>(lines.size()) * metrics.height() > button.height()) {
    faults.push_back(NameOf(button) + ": " + std::to_string(lines.size()) +
                     " lines are higher than the button");
  }
}

// The text's ink, where the style puts it beside the mark: within the control's width.
void CheckMarkedText(const QAbstractButton& button, bool checkBox, std::vector<std::string>& faults) {
  if (button.text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect contents = button.style()->subElementRect(
      checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
  const int inkEnd =
      contents.left() + QFontMetrics(button.font()).tightBoundingRect(button.text()).right() + 1;
  if (inkEnd > button.width()) {
    faults.push_back(NameOf(button) + ": \"" + button.text().toStdString() + "\" reaches " +
                     std::to_string(inkEnd) + " of " + std::to_string(button.width()) + " pixels");
  }
}

void CheckLabel(const QLabel& label, Fit& fit) {
  if (label.wordWrap()) {
    const QFontMetrics metrics(label.font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text());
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
  // Within the frame, less the text's margin on each side.
  const int width = memo.contentsRect().width() - 2 * static_cast<int>(memo.document()->documentMargin());
  for (QString line : memo.toPlainText().split('\n')) {
    while (line.endsWith(' ')) line.chop(1);  // blanks at a line's end show nothing
    if (metrics.horizontalAdvance(line) > width) {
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

// What both languages write alike: numbers, units, symbols, names and the equation.
bool Shared(const std::string& text) {
  static const std::regex shared("([-+0-9 ,.=:]*|l|l = [0-4]|r=|nm|a|a₀|Velmorat|velmorat|Ψ″.*)");
  return std::regex_match(text, shared);
}

TEST(PseudoLanguageTest, EveryTextComesFromTheCatalogAndWhatWouldNotFitIsShown) {
  const ScopedLanguage pseudo("xa", VELMORAT_TEST_CATALOGS);
  {
    WindowDriver w;
    w.LeaveInfoPage();          // a run: the plot's description and announcement
    w.Click(*w.form.Button19);  // the term scheme: its count and its text
    w.Click(*w.form.Button20);
    for (const auto& [where, text] : TextsOfTheWindow(w.TopLevel())) {
      // The language switch names each language in its own words, whatever the window speaks.
      if (where.starts_with("Language_")) continue;
      EXPECT_TRUE(text.find("⟦") != std::string::npos || Shared(text)) << where << ": \"" << text << "\"";
    }
  }
  // Not a fault: what a language 40 % longer than German would have to shorten.
  const Fit fit = FitOfTheWindow();
  std::cout << "A language 40 % longer than German would have to shorten " << fit.faults.size()
            << " texts:\n";
  for (const std::string& fault : fit.faults) std::cout << "  " << fault << "\n";
}

}  // namespace
