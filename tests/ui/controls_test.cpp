// The event rules of the controls: handlers run on a change only, synchronously; what a user's
// click does; and the properties every control shares.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QTest>
#include <QWheelEvent>

#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/qt/native_control.h"

namespace {

constexpr ui::TColor kGrey = ui::RGB(64, 64, 64);

// With no position given, QTest clicks the centre of the widget. Press and release are delivered
// before the call returns, so a test can check the handler's effects on the next line.
void UserClick(ui::TControl& control) { QTest::mouseClick(&ui::WidgetOf(control), Qt::LeftButton); }

TEST(ScrollBarTest, NewPositionsRunOnChangeOnceAndAreLimitedToTheRange) {
  ui::TPanel parent(nullptr, 0, 0, 300, 20, kGrey);
  ui::TScrollBar bar(&parent, 0, 0, 249, 12, 5, 150, 140);
  std::vector<int> seen;
  // The handler stores the position it reads from the bar, not just a count, so the test also
  // shows that the new position is already in place when OnChange runs.
  bar.OnChange = [&] { seen.push_back(bar.Position()); };
  // 140 is the position the bar was built with, so this call must add nothing to the list.
  bar.SetPosition(140);
  bar.SetPosition(141);
  // 400 is cut to the maximum 150 and recorded as 150. The next call then asks for 150 again,
  // which is no change, and -3 is raised to the minimum 5. Five calls thus leave three entries.
  bar.SetPosition(400);
  bar.SetPosition(150);
  bar.SetPosition(-3);
  EXPECT_EQ(seen, (std::vector<int>{141, 150, 5}));
  EXPECT_EQ(bar.Min(), 5);
  EXPECT_EQ(bar.Max(), 150);
}

TEST(RadioButtonTest, CheckingUnchecksTheSiblingsFirstAndRunsOnlyTheNewHandler) {
  ui::TPanel group(nullptr, 0, 0, 100, 50, kGrey);
  // A second panel, so that c has another parent than a and b. Checking b later must leave c
  // alone.
  ui::TPanel otherGroup(nullptr, 0, 0, 100, 50, kGrey);
  ui::TRadioButton a(&group, 0, 0, 30, 17, "a");
  ui::TRadioButton b(&group, 0, 20, 30, 17, "b");
  ui::TRadioButton c(&otherGroup, 0, 0, 30, 17, "c");
  // The first checks are made before any handler is attached, which keeps the log empty until b is
  // checked.
  a.SetChecked(true);
  c.SetChecked(true);
  std::vector<std::string> log;
  a.OnClick = [&] { log.push_back("a"); };
  // Looks at a from inside b's handler. If a were unchecked only after the handler ran, the entry
  // would read "b with a checked" and the comparison below would fail.
  b.OnClick = [&] { log.push_back(a.Checked() ? "b with a checked" : "b"); };
  c.OnClick = [&] { log.push_back("c"); };

  b.SetChecked(true);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(c.Checked());
  b.SetChecked(true);  // already checked: nothing
  UserClick(b);        // the user clicking the checked button: nothing
  EXPECT_EQ(log.size(), 1u);
  // The log grows by "a" alone: b loses its check here, but its handler stays silent because it
  // was not the one chosen.
  UserClick(a);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST(RadioButtonTest, AGroupInsideThePanelOfAnotherGroupIsAGroupOfItsOwn) {
  ui::TPanel outer(nullptr, 0, 0, 200, 100, kGrey);
  ui::TRadioButton zoom1(&outer, 0, 0, 17, 17, "");
  ui::TRadioButton zoom2(&outer, 24, 0, 17, 17, "");
  // The inner panel is itself a child of outer, so its buttons lie below outer in the control tree
  // as well. Only the immediate parent may decide which buttons belong together.
  ui::TPanel inner(&outer, 0, 40, 100, 30, kGrey);
  ui::TRadioButton nm(&inner, 0, 0, 40, 17, "nm");
  ui::TRadioButton a(&inner, 50, 0, 30, 17, "a");
  zoom1.SetChecked(true);
  nm.SetChecked(true);
  int clicks = 0;
  zoom1.OnClick = [&] { ++clicks; };
  UserClick(zoom1);  // the checked button stays checked, whatever the inner group holds
  EXPECT_TRUE(zoom1.Checked());
  zoom2.SetChecked(true);
  EXPECT_FALSE(zoom1.Checked());
  EXPECT_TRUE(nm.Checked());
  UserClick(a);
  EXPECT_TRUE(zoom2.Checked());
  EXPECT_FALSE(nm.Checked());
  // Covers two cases at once: the click on zoom1 while it was checked, and zoom1 losing its check
  // to zoom2. Neither may run its handler.
  EXPECT_EQ(clicks, 0);
}

TEST(RadioButtonTest, ArrowKeysCheckTheNeighbourInTheirDirection) {
  // The three buttons share the left edge 10 and stand at 10, 36 and 62 from the top, so each has
  // neighbours above or below but none to the side.
  ui::TPanel parent(nullptr, 0, 0, 200, 200, kGrey);
  ui::TRadioButton top(&parent, 10, 10, 30, 17, "0");
  ui::TRadioButton middle(&parent, 10, 36, 30, 17, "1");
  ui::TRadioButton bottom(&parent, 10, 62, 30, 17, "2");
  top.SetChecked(true);
  std::vector<std::string> log;
  middle.OnClick = [&] { log.push_back("1"); };
  bottom.OnClick = [&] { log.push_back("2"); };
  top.OnClick = [&] { log.push_back("0"); };
  QWidget& widget = ui::WidgetOf(top);
  widget.setFocus();
  // Each key goes to the widget named in the call, so the later steps don't depend on where the
  // focus has moved.
  QTest::keyClick(&widget, Qt::Key_Down);
  QTest::keyClick(&ui::WidgetOf(middle), Qt::Key_Right);  // nothing to the right
  QTest::keyClick(&ui::WidgetOf(middle), Qt::Key_Down);
  QTest::keyClick(&ui::WidgetOf(bottom), Qt::Key_Down);  // the end of the group
  QTest::keyClick(&ui::WidgetOf(bottom), Qt::Key_Up);
  // Five keys give three entries: Down checks "1", Right finds no neighbour, Down checks "2", Down
  // at the last button does not wrap round to the first, and Up returns to "1".
  EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "1"}));
  EXPECT_TRUE(middle.Checked());
}

TEST(ScrollBarTest, KeysAndTheWheelMoveByOneAndHomeAndEndJumpToTheEnds) {
  ui::TPanel parent(nullptr, 0, 0, 300, 20, kGrey);
  ui::TScrollBar bar(&parent, 0, 0, 249, 12, 5, 150, 140);
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  struct Case {
    Qt::Key key;
    int position;
  };
  // Every case starts where the one before it ended, so the order of the rows matters: 140 goes up
  // to 143 and back to 140, then to the two ends. The page keys also move by one only.
  for (const Case c : {Case{Qt::Key_Right, 141}, Case{Qt::Key_Down, 142}, Case{Qt::Key_PageDown, 143},
                       Case{Qt::Key_Left, 142}, Case{Qt::Key_Up, 141}, Case{Qt::Key_PageUp, 140},
                       Case{Qt::Key_End, 150}, Case{Qt::Key_Right, 150}, Case{Qt::Key_Home, 5}}) {
    QTest::keyClick(&ui::WidgetOf(bar), c.key);
    EXPECT_EQ(bar.Position(), c.position) << QKeySequence(c.key).toString().toStdString();
  }
  EXPECT_EQ(changes, 8);  // Right at the end changed nothing
  // One notch towards the user moves one step towards Max.
  QWheelEvent notch(QPointF(100, 6), QPointF(100, 6), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // Starts from 5, where Home left the bar, so one step gives 6. The event is sent directly and
  // handled before the call returns, which lets it live on the stack.
  QCoreApplication::sendEvent(&ui::WidgetOf(bar), &notch);
  EXPECT_EQ(bar.Position(), 6);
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
  // Of the three SetChecked calls only the first true changes the state. The click then turns true
  // into false, and the handler sees the new state each time.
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
  // The first click and the call of Click() count; the click between them, made while the button
  // is disabled, does not.
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button.Enabled());
}

TEST(ControlTest, PropertiesAgreeWithWhatTheyWereSetTo) {
  ui::TPanel parent(nullptr, 0, 0, 200, 100, kGrey);
  ui::TButton button(&parent, 24, 16, 115, 41, "Ende");
  EXPECT_EQ(button.Parent(), &parent);
  EXPECT_EQ(parent.Parent(), nullptr);
  // Comparing the four values as arrays shows all of them in one failure message.
  EXPECT_EQ((std::array{button.Left(), button.Top(), button.Width(), button.Height()}),
            (std::array{24, 16, 115, 41}));
  // Visible is the control's own setting, kept while its parent hides it.
  EXPECT_TRUE(button.Visible());
  parent.SetVisible(false);
  EXPECT_TRUE(button.Visible());
  EXPECT_FALSE(button.Showing());
  // The setting can still be changed in both directions while the parent is hidden.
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
