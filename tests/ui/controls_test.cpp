// The event rules of the controls: handlers run on a change only, synchronously.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/ui/button.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scroll_bar.h"

namespace {

TEST(ScrollBarTest, NewPositionsRunOnChangeOnceAndAreLimitedToTheRange) {
  QWidget parent;
  ui::TScrollBar bar(&parent, 0, 0, 249, 12, 5, 150, 140);
  std::vector<int> seen;
  bar.OnChange = [&] { seen.push_back(bar.Position()); };
  bar.SetPosition(140);
  bar.SetPosition(141);
  bar.SetPosition(400);
  bar.SetPosition(150);
  bar.SetPosition(-3);
  EXPECT_EQ(seen, (std::vector<int>{141, 150, 5}));
}

TEST(RadioButtonTest, CheckingUnchecksTheSiblingsFirstAndRunsOnlyTheNewHandler) {
  QWidget group;
  QWidget otherGroup;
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
  b.click();           // the user clicking the checked button: nothing
  EXPECT_EQ(log.size(), 1u);
  a.click();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST(ButtonTest, ClickRunsTheHandlerEvenWhenDisabled) {
  QWidget parent;
  ui::TButton button(&parent, 0, 0, 113, 25, "neu zeichnen");
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.click();
  button.SetEnabled(false);
  button.click();  // a disabled button ignores the user
  button.Click();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
