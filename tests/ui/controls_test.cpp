// The event rules of the controls: handlers run on a change only, synchronously; what a user's
// click does; and the properties every control shares.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scroll_bar.h"

namespace {

constexpr ui::TColor kGrey = ui::RGB(64, 64, 64);

void UserClick(ui::TControl& control) { QTest::mouseClick(&control.Widget(), Qt::LeftButton); }

TEST(ScrollBarTest, NewPositionsRunOnChangeOnceAndAreLimitedToTheRange) {
  ui::TPanel parent(nullptr, 0, 0, 300, 20, kGrey);
  ui::TScrollBar bar(&parent, 0, 0, 249, 12, 5, 150, 140);
  std::vector<int> seen;
  bar.OnChange = [&] { seen.push_back(bar.Position()); };
  bar.SetPosition(140);
  bar.SetPosition(141);
  bar.SetPosition(400);
  bar.SetPosition(150);
  bar.SetPosition(-3);
  EXPECT_EQ(seen, (std::vector<int>{141, 150, 5}));
  EXPECT_EQ(bar.Min(), 5);
  EXPECT_EQ(bar.Max(), 150);
}

TEST(RadioButtonTest, CheckingUnchecksTheSiblingsFirstAndRunsOnlyTheNewHandler) {
  ui::TPanel group(nullptr, 0, 0, 100, 50, kGrey);
  ui::TPanel otherGroup(nullptr, 0, 0, 100, 50, kGrey);
  ui::TRadioButton a(&group, 0, 0, 30, 17, "a");
  ui::TRadioButton b(&group, 0, 20, 30, 17, "b");
  ui::TRadioButton c(&otherGroup, 0, 0, 30, 17, "c");
  a.SetChecked(true);
  c.SetChecked(true);
  std::vector<std::string> log;
  a.OnClick = [&] { log.push_back("a"); };
  b.OnClick = [&] { log.push_back(a.Checked() ? "b with a checked" : "b"); };
  c.OnClick = [&] { log.push_back("c"); };

  b.SetChecked(true);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(c.Checked());
  b.SetChecked(true);  // already checked: nothing
  UserClick(b);        // the user clicking the checked button: nothing
  EXPECT_EQ(log.size(), 1u);
  UserClick(a);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST(CheckBoxTest, NewStatesRunOnClickOnceAndAUserClickToggles) {
  ui::TPanel parent(nullptr, 0, 0, 100, 50, kGrey);
  ui::TCheckBox box(&parent, 0, 0, 89, 17, "Achse 1");
  std::vector<bool> seen;
  box.OnClick = [&] { seen.push_back(box.Checked()); };
  box.SetChecked(false);  // unchanged: nothing
  box.SetChecked(true);
  box.SetChecked(true);
  UserClick(box);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(box.Caption(), "Achse 1");
}

TEST(ButtonTest, ClickRunsTheHandlerEvenWhenDisabled) {
  ui::TPanel parent(nullptr, 0, 0, 200, 50, kGrey);
  ui::TButton button(&parent, 0, 0, 113, 25, "neu zeichnen");
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  UserClick(button);
  button.SetEnabled(false);
  UserClick(button);  // a disabled button ignores the user
  button.Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button.Enabled());
}

TEST(ControlTest, PropertiesAgreeWithWhatTheyWereSetTo) {
  ui::TPanel parent(nullptr, 0, 0, 200, 100, kGrey);
  ui::TButton button(&parent, 24, 16, 115, 41, "Ende");
  EXPECT_EQ(button.Parent(), &parent);
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ((std::array{button.Left(), button.Top(), button.Width(), button.Height()}),
            (std::array{24, 16, 115, 41}));
  // Visible is the control's own setting, kept while its parent hides it.
  EXPECT_TRUE(button.Visible());
  parent.SetVisible(false);
  EXPECT_TRUE(button.Visible());
  EXPECT_FALSE(button.Showing());
  button.SetVisible(false);
  EXPECT_FALSE(button.Visible());
  button.SetVisible(true);
  EXPECT_TRUE(button.Visible());
  // A picture lying on a surface keeps its own setting the same way.
  ui::TImage image(&parent, 0, 0, 10, 10);
  image.SetVisible(false);
  EXPECT_FALSE(image.Visible());
  image.SetVisible(true);
  EXPECT_TRUE(image.Visible());
}

}  // namespace
