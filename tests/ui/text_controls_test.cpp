// Captions that wrap, the memo's lines and the scroll box's range.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/qt/native_control.h"

namespace {

const ui::TFont kBold{"MS Sans Serif", -13, true, ui::clWindowText};

// A break at a blank replaces the blank, while a break after a hyphen only adds the new line, as
// in "Wahrscheinlichkeits-dichte". Where a blank follows the hyphen, it is dropped. Only the text
// handed to Qt is wrapped; Caption() still returns what was given.
TEST(ButtonTest, ATooWideCaptionWrapsAtBlanksAndAfterHyphens) {
  struct Case {
    const char* caption;
    int width;
    const char* shown;
  };
  const Case cases[] = {
      {"Energie und Drehimpuls", 115, "Energie und\nDrehimpuls"},
      {"Wahrscheinlichkeits-dichte", 153, "Wahrscheinlichkeits-\ndichte"},
      {"Radiale Aufenthalts- wahrscheinlichkeit", 177, "Radiale Aufenthalts-\nwahrscheinlichkeit"},
      {"Ende", 65, "Ende"},
      {"Orbitale zeigen", 121, "Orbitale zeigen"},
  };
  ui::TPanel parent(nullptr, 0, 0, 400, 100, ui::clWhite);
  parent.SetFont(kBold);
  for (const Case& c : cases) {
    ui::TButton button(&parent, 0, 0, c.width, 41, c.caption);
    button.SetFont(kBold);
    EXPECT_EQ(qobject_cast<QPushButton*>(&ui::WidgetOf(button))->text().toStdString(), c.shown) << c.caption;
    EXPECT_EQ(button.Caption(), c.caption);
  }
}

TEST(MemoTest, KeepsItsLinesAsTheyWereGivenAndTakesTyping) {
  ui::TPanel parent(nullptr, 0, 0, 400, 300, ui::clWhite);
  ui::TMemo memo(&parent, 0, 0, 297, 252);
  // A lone blank, a trailing blank, a leading blank and an umlaut: what trimming, joining or a
  // wrong text encoding would change.
  const std::vector<std::string> lines = {" ", "Für jeden eingestellten Energiewert löst das ",
                                          " - sich also"};
  memo.SetLines(lines);
  EXPECT_EQ(memo.Lines(), lines);
  // Where the caret stands is left open, so the check below asks only that the text has changed.
  QTest::keyClicks(&ui::WidgetOf(memo), "x");  // not read-only
  EXPECT_NE(memo.Lines(), lines);
}

// A label created with a width and height keeps them whatever its font, whereas one created
// without them takes its size from its text and measures again in SetFont.
TEST(LabelTest, AWrappingLabelKeepsItsSize) {
  ui::TPanel parent(nullptr, 0, 0, 200, 100, ui::clWhite);
  ui::TLabel label(&parent, 10, 20, 79, 48, "Velmorat\nVersion 0.1");
  label.SetFont(ui::TFont{"MS Sans Serif", -13, false, ui::clWhite});
  EXPECT_EQ((std::array{label.Left(), label.Top(), label.Width(), label.Height()}),
            (std::array{10, 20, 79, 48}));
  ui::TLabel sized(&parent, 10, 20, "Skalierung in");
  const int width = sized.Width();
  sized.SetFont(ui::TFont{"MS Sans Serif", -24, true, ui::clWhite});
  EXPECT_GT(sized.Width(), width);  // a label sized to its text follows its font
}

TEST(ScrollBoxTest, ScrollsFromTheTopOfItsContentToTheLowestControl) {
  ui::TForm form("box", 400, 300, ui::clWhite, kBold);
  ui::TScrollBox box(&form, 0, 0, 300, 204);
  // The page's lower edge is at -5 + 400 = 395. The five rows above the top cannot be scrolled to
  // and add nothing to the range.
  ui::TImage page(&box, 4, -5, 200, 400);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::WindowOf(form).windowHandle()));
  // 395 pixels of content below the top, 200 shown inside the 2-pixel sunken border.
  EXPECT_EQ(box.VertScrollRange(), 395 - 200);
  box.SetVertScrollPosition(50);
  EXPECT_EQ(box.VertScrollPosition(), 50);
  // A position past the end is limited to the range, not refused: 1000 becomes 195.
  box.SetVertScrollPosition(1000);
  EXPECT_EQ(box.VertScrollPosition(), 195);
}

}  // namespace
