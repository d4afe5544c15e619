// The controls' rules over a third platform that only shows what it is given (stub_backend.h):
// what the rules decide needs nothing of Qt or the browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/caption_lines.h"
#include "platform/ui/check_box.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_order.h"
#include "stub_backend.h"

namespace {

using ui::TKey;

// Five radio buttons in a row as the zoom choice has them, 24 pixels apart, and one in a box
// inside the same parent, which is a group of its own.
struct RadioRow {
  // The buttons and the box are made with new and never deleted by the tests; they go with this
  // parent, so the pointers below do not own them.
  stub::TBox parent{nullptr, 0, 0, 200, 100};
  std::vector<ui::TRadioButton*> row;
  ui::TRadioButton* nested;
  std::vector<std::string> clicks;

  RadioRow() {
    for (int i = 0; i < 5; ++i) {
      row.push_back(new ui::TRadioButton(&parent, 10 + 24 * i, 10, 17, 17, std::to_string(i)));
      // The handler holds the address of this RadioRow, so the object must stay where it was
      // built. The index is copied, so each button logs its own.
      row.back()->OnClick = [this, i] { clicks.push_back(std::to_string(i)); };
    }
    auto* box = new stub::TBox(&parent, 0, 50, 200, 40);
    nested = new ui::TRadioButton(box, 34, 5, 17, 17, "nested");
    nested->OnClick = [this] { clicks.push_back("nested"); };
  }
};

// The log holds three entries for four calls: checking row[3] again changes nothing, and
// unchecking row[1] on its behalf runs no handler. The nested button keeps its check because its
// parent is the box, not the row's parent.
TEST(RadioRulesTest, CheckingShowsTheNewStateOnEveryButtonOfTheGroupAndRunsOneHandler) {
  RadioRow radios;
  radios.row[1]->SetChecked(true);
  radios.nested->SetChecked(true);
  radios.row[3]->SetChecked(true);
  radios.row[3]->SetChecked(true);
  EXPECT_EQ(radios.clicks, (std::vector<std::string>{"1", "nested", "3"}));
  EXPECT_EQ(stub::Shown(*radios.row[1]), "unchecked");
  EXPECT_EQ(stub::Shown(*radios.row[3]), "checked");
  EXPECT_EQ(stub::Shown(*radios.nested), "checked");
}

// From button 0, Right passes 1 (hidden) and 2 (disabled) and lands on 3, then 4. An arrow counts
// as handled even when there is nowhere to go. Up and Down go by position and not by order: an Up
// that acted like Left would move from 3 to 0.
TEST(RadioRulesTest, ArrowsMoveTheFocusAndTheCheckAlongTheGroupPassingHiddenAndDisabledButtons) {
  RadioRow radios;
  radios.row[0]->SetChecked(true);
  radios.row[1]->SetVisible(false);
  radios.row[2]->SetEnabled(false);
  struct Step {
    TKey key;
    bool handled;
    int checked;  // index in the row
  };
  const Step steps[] = {
      {TKey::Right, true, 3}, {TKey::Right, true, 4},  {TKey::Right, true, 4},  // the end: nothing
      {TKey::Down, true, 4},  {TKey::Left, true, 3},   {TKey::Up, true, 3},     // none above or below
      {TKey::Home, false, 3}, {TKey::Space, false, 3},
  };
  ui::TRadioButton* focused = radios.row[0];
  for (const Step& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.key));
    EXPECT_EQ(focused->KeyDown(step.key, {}), step.handled);
    EXPECT_TRUE(radios.row[step.checked]->Checked());
    // The stub's focus starts elsewhere, so the first step already proves that KeyDown itself
    // moves it. The later steps that stay put must leave it where it is.
    EXPECT_EQ(stub::Focused(), radios.row[step.checked]);
    focused = radios.row[step.checked];
  }
  EXPECT_FALSE(radios.nested->Checked());
}

TEST(FocusRulesTest, TabPassesByTheUncheckedButtonsOfAGroupThatHasACheckedOne) {
  RadioRow radios;
  ui::TCheckBox& box = *new ui::TCheckBox(&radios.parent, 150, 50, 60, 17, "Achse 1");
  EXPECT_FALSE(ui::PassedByTab(*radios.row[2])) << "no button of the group checked yet";
  radios.row[4]->SetChecked(true);
  EXPECT_TRUE(ui::PassedByTab(*radios.row[2]));
  EXPECT_FALSE(ui::PassedByTab(*radios.row[4]));
  EXPECT_FALSE(ui::PassedByTab(*radios.nested)) << "a group of its own";
  EXPECT_FALSE(ui::PassedByTab(box));
}

TEST(FocusRulesTest, TabVisitsTheGivenOrderFirstAndStopsOnlyWhereTheControlMayTakeTheFocus) {
  RadioRow radios;
  auto& bar = *new ui::TScrollBar(&radios.parent, 0, 80, 100, 12, 0, 9, 0);
  auto& box = *new ui::TCheckBox(&radios.parent, 150, 80, 60, 17, "Achse 1");
  // The bar was created before the box but is listed after it, so the chain must follow this list
  // and not the order of creation.
  ui::SetTabOrder({&box, radios.row[0], &bar});
  const std::vector<ui::TControl*> chain = ui::TabChain(radios.parent);
  ASSERT_GE(chain.size(), 3u);
  EXPECT_EQ((std::vector<ui::TControl*>(chain.begin(), chain.begin() + 3)),
            (std::vector<ui::TControl*>{&box, radios.row[0], &bar}));
  EXPECT_EQ(chain.size(), 9u) << "then the row's other four buttons, the box and its button";

  radios.row[2]->SetChecked(true);
  // The predicate stands for a platform's answer to whether a control may take the focus now.
  // NextTabStop asks it in addition to PassedByTab.
  const auto all = [](const ui::TControl&) { return true; };
  const auto notTheBar = [&bar](const ui::TControl& control) { return &control != &bar; };
  // No control to start from means the search begins at the chain's first entry.
  EXPECT_EQ(ui::NextTabStop(radios.parent, nullptr, true, all), &box);
  EXPECT_EQ(ui::NextTabStop(radios.parent, &box, true, all), &bar)
      << "the row's unchecked first button is passed";
  // The chain runs box, row[0], bar, row[1], row[2] and so on. With the bar refused, the unchecked
  // row[0] and row[1] are passed and the checked row[2] is the first stop.
  EXPECT_EQ(ui::NextTabStop(radios.parent, &box, true, notTheBar), radios.row[2]);
  EXPECT_EQ(ui::NextTabStop(radios.parent, &box, false, all), radios.nested) << "round to the chain's end";
  // When every control is refused, the search must end after one round with null instead of
  // circling on.
  EXPECT_EQ(ui::NextTabStop(radios.parent, &box, true, [](const ui::TControl&) { return false; }), nullptr);
}

// OnClick follows the change of state, not the mouse: SetChecked called from code runs it too, and
// the second call with the same value does not.
TEST(CheckBoxRulesTest, ANewStateIsShownAndRunsOnClickOnce) {
  stub::TBox parent(nullptr, 0, 0, 100, 50);
  auto& box = *new ui::TCheckBox(&parent, 0, 0, 80, 17, "Infotext");
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  box.SetChecked(true);
  box.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stub::Shown(box), "checked");
  box.SetChecked(!box.Checked());  // what a platform does for a click
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(stub::Shown(box), "unchecked");
}

// The page keys step by one just as the arrows do. Of the eleven keys seven change the position;
// Right at 150 and Left at 5 are handled but leave no entry in changes, while Enter and Tab are
// returned as not handled, so the platform can use them.
TEST(ScrollBarRulesTest, KeysStepOrJumpWithinTheRangeAndEachChangeIsShownAndRunsOnChangeOnce) {
  stub::TBox parent(nullptr, 0, 0, 300, 20);
  auto& bar = *new ui::TScrollBar(&parent, 0, 0, 249, 12, 5, 150, 400);
  EXPECT_EQ(stub::Shown(bar), "5..150 at 150") << "limited at creation, without OnChange";
  std::vector<int> changes;
  bar.OnChange = [&] { changes.push_back(bar.Position()); };
  const struct {
    TKey key;
    bool handled;
    int position;
  } keys[] = {
      {TKey::Right, true, 150},  {TKey::Left, true, 149},     {TKey::PageUp, true, 148},
      {TKey::Up, true, 147},     {TKey::PageDown, true, 148}, {TKey::Down, true, 149},
      {TKey::Home, true, 5},     {TKey::Left, true, 5},       {TKey::End, true, 150},
      {TKey::Enter, false, 150}, {TKey::Tab, false, 150},
  };
  for (const auto& step : keys) {
    SCOPED_TRACE(static_cast<int>(step.key));
    EXPECT_EQ(bar.KeyDown(step.key, {}), step.handled);
    EXPECT_EQ(bar.Position(), step.position);
  }
  EXPECT_EQ(changes, (std::vector<int>{149, 148, 147, 148, 149, 5, 150}));
  EXPECT_EQ(stub::Shown(bar), "5..150 at 150");

  // Max is raised to 7 first, and only then is the position 0 limited to 7..7.
  auto& empty = *new ui::TScrollBar(&parent, 0, 0, 249, 12, 7, 3, 0);
  EXPECT_EQ(stub::Shown(empty), "7..7 at 7") << "a Max below Min is Min";
}

// A line that fills the room exactly still fits. At width 208 the room is 200 and "Radiale
// Aufenthalts-" has 20 characters, so it stays whole; at 207 the room is 199 and it breaks at the
// blank as well.
TEST(ButtonCaptionTest, WrapsToTheButtonsWidthLessAMarginOfFourOnEachSide) {
  // Counts bytes, which equals characters only while the captions here are plain ASCII.
  const auto tenPerCharacter = [](const std::string& line) { return static_cast<int>(line.size()) * 10; };
  EXPECT_EQ(ui::ButtonCaption("Radiale Aufenthalts- wahrscheinlichkeit", 208, tenPerCharacter),
            "Radiale Aufenthalts-\nwahrscheinlichkeit");  // 200 in 200
  EXPECT_EQ(ui::ButtonCaption("Radiale Aufenthalts- wahrscheinlichkeit", 207, tenPerCharacter),
            "Radiale\nAufenthalts-\nwahrscheinlichkeit");
  EXPECT_EQ(ui::ButtonCaption("Ende", 48, tenPerCharacter), "Ende");                    // 40 in 40
  EXPECT_EQ(ui::ButtonCaption("Zum Programm", 127, tenPerCharacter), "Zum\nProgramm");  // 120 in 119
  EXPECT_EQ(ui::ButtonCaption("Zum Programm", 128, tenPerCharacter), "Zum Programm");
}

}  // namespace
