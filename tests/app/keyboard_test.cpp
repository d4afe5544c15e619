// The window with the keyboard alone: the focus moves in reading order through the controls of
// the view in front and never reaches a hidden or covered control; keys work the controls.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QKeySequence>
#include <QMainWindow>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "window_driver.h"
#include "platform/ui/qt/native_control.h"

namespace {

// The controls that can take the focus, by name; the language switch's buttons by theirs.
std::vector<std::pair<std::string, ui::TControl*>> FocusableControls(TForm1& f) {
  std::vector<std::pair<std::string, ui::TControl*>> controls{{"ScrollBar2", f.ScrollBar2},
                                                              {"ScrollBar3", f.ScrollBar3},
                                                              {"ScrollBar4", f.ScrollBar4},
                                                              {"ScrollBar5", f.ScrollBar5},
                                                              {"RadioButton7", f.RadioButton7},
                                                              {"RadioButton8", f.RadioButton8},
                                                              {"RadioButton9", f.RadioButton9},
                                                              {"RadioButton10", f.RadioButton10},
                                                              {"RadioButton11", f.RadioButton11},
                                                              {"Button10", f.Button10},
                                                              {"Button11", f.Button11},
                                                              {"Memo1", f.Memo1},
                                                              {"Button19", f.Button19},
                                                              {"Memo2", f.Memo2},
                                                              {"Button20", f.Button20},
                                                              {"Button24", f.Button24},
                                                              {"Button21", f.Button21},
                                                              {"Button22", f.Button22},
                                                              {"Button23", f.Button23},
                                                              {"RadioButton12", f.RadioButton12},
                                                              {"RadioButton13", f.RadioButton13},
                                                              {"Button13", f.Button13},
                                                              {"Button14", f.Button14},
                                                              {"PaintBox3", f.PaintBox3},
                                                              {"Button15", f.Button15},
                                                              {"Button16", f.Button16},
                                                              {"Button8", f.Button8},
                                                              {"Button1", f.Button1},
                                                              {"Button12", f.Button12},
                                                              {"Button5", f.Button5},
                                                              {"Button3", f.Button3},
                                                              {"Button6", f.Button6},
                                                              {"Button2", f.Button2},
                                                              {"SpeedButton1", f.SpeedButton1},
                                                              {"SpeedButton2", f.SpeedButton2},
                                                              {"CheckBox1", f.CheckBox1},
                                                              {"CheckBox2", f.CheckBox2},
                                                              {"CheckBox3", f.CheckBox3},
                                                              {"CheckBox4", f.CheckBox4},
                                                              {"RadioButton14", f.RadioButton14},
                                                              {"RadioButton15", f.RadioButton15},
                                                              {"RadioButton1", f.RadioButton1},
                                                              {"RadioButton2", f.RadioButton2},
                                                              {"RadioButton3", f.RadioButton3},
                                                              {"RadioButton4", f.RadioButton4},
                                                              {"RadioButton5", f.RadioButton5},
                                                              {"RadioButton6", f.RadioButton6},
                                                              {"Button18", f.Button18},
                                                              {"Button17", f.Button17},
                                                              {"Button4", f.Button4},
                                                              {"Button9", f.Button9},
                                                              {"ScrollBox1", f.ScrollBox1},
                                                              {"Button7", f.Button7},
                                                              {"Edit1", f.Edit1},
                                                              {"Edit2", f.Edit2},
                                                              {"Edit3", f.Edit3}};
  for (ui::TControl* button : f.Panel15->Children()) controls.emplace_back(button->Name(), button);
  return controls;
}

std::string Focused(TForm1& form) {
  for (const auto& [name, control] : FocusableControls(form)) {
    if (control->Focused()) return name;
  }
  return "(none)";
}

// The names the focus visits with Tab, from the control that has it once round to it again.
std::vector<std::string> TabRound(WindowDriver& w) {
  std::vector<std::string> visited{Focused(w.form)};
  for (int i = 0; i < 60; ++i) {
    w.Key(Qt::Key_Tab);
    if (Focused(w.form) == visited.front()) break;
    visited.push_back(Focused(w.form));
  }
  return visited;
}

class KeyboardTest : public testing::Test {
 protected:
  WindowDriver w;
  TForm1& form = w.form;
};

// The four views in the order a user meets them, each with the way there from the one before and
// the controls Tab visits in it, from the one that has the focus on arrival.
struct ViewRound {
  const char* view;
  void (*reach)(WindowDriver&);
  std::vector<std::string> round;
};

std::vector<ViewRound> ViewRounds() {
  return {
      // The info page alone, "Zum Programm" first.
      {"info page", [](WindowDriver&) {}, {"Button7", "Language_de", "ScrollBox1"}},
      // The energy setting: a radio group is one stop, its checked button; disabled buttons are passed.
      {"energy setting",
       [](WindowDriver& w) { w.LeaveInfoPage(); },
       {"ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "RadioButton7", "Button10", "Button19",
        "CheckBox4", "RadioButton12", "Button13", "Button14", "Button12", "Button5", "Button6", "Button2"}},
      // The term scheme over the energy panel: its own buttons, the picture's unit and the main buttons.
      {"term scheme",
       [](WindowDriver& w) { w.Click(*w.form.Button19); },
       {"Button20", "Button21", "Button22", "Button23", "CheckBox4", "RadioButton12", "Button13", "Button14",
        "Button12", "Button5", "Button6", "Button2"}},
      // Closed, the term scheme gives the focus back to the button that opened it.
      {"energy setting again",
       [](WindowDriver& w) { w.Click(*w.form.Button23); },
       {"Button19", "CheckBox4", "RadioButton12", "Button13", "Button14", "Button12", "Button5", "Button6",
        "Button2", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "RadioButton7", "Button10"}},
      // The distribution over the energy panel: the clicked button keeps the focus.
      {"distribution",
       [](WindowDriver& w) { w.Click(*w.form.Button12); },
       {"Button12", "Button5", "Button3", "Button6", "Button2", "CheckBox4", "RadioButton12", "Button13",
        "Button14", "PaintBox3", "Button15", "Button16", "Button8", "Button1"}},
      // The orbitals over everything: the focus moves on from the covered button.
      {"orbitals",
       [](WindowDriver& w) { w.Click(*w.form.Button3); },
       {"SpeedButton1", "SpeedButton2", "CheckBox1", "CheckBox2", "CheckBox3", "RadioButton14",
        "RadioButton1", "Button17", "Button4", "Button9"}},
  };
}

TEST_F(KeyboardTest, TabVisitsTheControlsOfTheViewInFrontOnly) {
  for (const ViewRound& v : ViewRounds()) {
    v.reach(w);
    EXPECT_EQ(TabRound(w), v.round) << v.view;
  }
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButton) {
  w.LeaveInfoPage();
  // From ScrollBar2 back over Button2 and Button6 to Button5.
  w.Key(Qt::Key_Backtab, 3);
  ASSERT_EQ(Focused(form), "Button5");
  w.Key(Qt::Key_Space);
  EXPECT_TRUE(form.Panel9->Visible());
  EXPECT_TRUE(form.Image4->Visible());
  w.Key(Qt::Key_Backtab);  // Button12
  ASSERT_EQ(Focused(form), "Button12");
  w.Key(Qt::Key_Return);
  EXPECT_TRUE(form.Image2->Visible());
}

TEST_F(KeyboardTest, SliderKeysMoveByOneAndHomeAndEndJumpToTheEnds) {
  w.LeaveInfoPage();
  struct Case {
    Qt::Key key;
    int position;  // from 50
  };
  for (const Case c :
       {Case{Qt::Key_Right, 51}, Case{Qt::Key_Down, 51}, Case{Qt::Key_PageDown, 51}, Case{Qt::Key_Left, 49},
        Case{Qt::Key_Up, 49}, Case{Qt::Key_PageUp, 49}, Case{Qt::Key_Home, 0}, Case{Qt::Key_End, 99}}) {
    w.MoveSlider(*form.ScrollBar3, 50);
    w.TakeWork();
    w.Key(c.key);
    EXPECT_EQ(form.ScrollBar3->Position(), c.position) << QKeySequence(c.key).toString().toStdString();
    EXPECT_EQ(w.TakeWork(), Work{.solverRuns = 1}) << QKeySequence(c.key).toString().toStdString();
  }
  // At an end a key that would move beyond it changes nothing.
  w.Key(Qt::Key_Right);
  EXPECT_EQ(form.ScrollBar3->Position(), 99);
  EXPECT_EQ(w.TakeWork(), Work{});
}

TEST_F(KeyboardTest, ArrowKeysChooseTheLAndTheZoomWithinTheirGroups) {
  w.LeaveInfoPage();
  w.Key(Qt::Key_Tab, 4);
  ASSERT_EQ(Focused(form), "RadioButton7");
  w.TakeWork();
  w.Key(Qt::Key_Down, 2);
  EXPECT_TRUE(form.RadioButton9->Checked());
  EXPECT_EQ(form.Edit2->Text(), " 2");
  EXPECT_EQ(w.TakeWork().solverRuns, 2);

  w.Click(*form.Button5);
  w.Click(*form.Button3);
  w.Click(*form.RadioButton1);  // the checked zoom: nothing but the focus
  ASSERT_EQ(Focused(form), "RadioButton1");
  w.TakeWork();
  w.Key(Qt::Key_Right);
  EXPECT_TRUE(form.RadioButton2->Checked());
  EXPECT_EQ(w.TakeWork(), (Work{.renderings = 1, .compositions = 1, .clearings = 1}));
}

TEST_F(KeyboardTest, TheFocusLeavesAControlWhenAPanelCoversIt) {
  w.LeaveInfoPage();
  w.Focus(*form.ScrollBar4);
  const int position = form.ScrollBar4->Position();
  w.Click(*form.Button6);  // the info page over everything
  EXPECT_TRUE(Focused(form) == "ScrollBox1" || Focused(form) == "Button7") << Focused(form);
  // The keys work the page: Space on "Zum Programm" closes it.
  if (Focused(form) == "ScrollBox1") w.Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(form), "Button7");
  w.Key(Qt::Key_Space);
  ASSERT_FALSE(form.Panel6->Visible());
  // Back in the energy view the focus lies on one of its controls, where keys work it.
  const std::vector<std::string> energyView = ViewRounds()[1].round;
  EXPECT_NE(std::find(energyView.begin(), energyView.end(), Focused(form)), energyView.end())
      << Focused(form);
  w.Key(Qt::Key_Tab, 2);
  ASSERT_EQ(Focused(form), "ScrollBar4");
  w.TakeWork();
  w.Key(Qt::Key_Right);
  EXPECT_EQ(form.ScrollBar4->Position(), position + 1);
  EXPECT_EQ(w.TakeWork(), Work{.solverRuns = 1});
}

// A laptop or projector leaves the window a client area of 1280×650, less than the layout's
// 1017×713: the window scrolls, every control the keyboard reaches scrolls fully into view, and
// there the mouse works it.
class SmallScreenTest : public KeyboardTest {
 protected:
  SmallScreenTest() {
    w.TopLevel().resize(1280, 650);
    QCoreApplication::processEvents();
  }

  // The part of the client area the window shows, in the window's coordinates.
  QRect ShownPart() {
    const QWidget* scroller = qobject_cast<QMainWindow*>(&w.TopLevel())->centralWidget();
    const QWidget* viewport = static_cast<const QAbstractScrollArea*>(scroller)->viewport();
    return {viewport->mapTo(&w.TopLevel(), QPoint(0, 0)), viewport->size()};
  }
  // Whole, or as much as the window can show of a control taller than it (the info page's box).
  bool Shown(ui::TControl& control) {
    const QRect place(ui::WidgetOf(control).mapTo(&w.TopLevel(), QPoint(0, 0)), ui::WidgetOf(control).size());
    const QRect shown = ShownPart().intersected(place);
    return shown.width() == std::min(place.width(), ShownPart().width()) &&
           shown.height() == std::min(place.height(), ShownPart().height());
  }
  ui::TControl& ByName(const std::string& name) {
    for (const auto& [n, control] : FocusableControls(form)) {
      if (n == name) return *control;
    }
    throw std::invalid_argument(name);
  }
};

TEST_F(SmallScreenTest, TheKeyboardReachesEveryControlOfEachViewAndShowsIt) {
  ASSERT_LT(ShownPart().height(), 713);
  for (const ViewRound& v : ViewRounds()) {
    v.reach(w);
    // Forward once round, then backward once round.
    std::vector<std::string> expected = v.round;
    expected.push_back(v.round.front());
    expected.insert(expected.end(), v.round.rbegin(), v.round.rend() - 1);
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      visited.push_back(Focused(form));
      EXPECT_TRUE(Shown(ByName(visited.back()))) << v.view << ": " << visited.back();
      w.Key(i < v.round.size() ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    EXPECT_EQ(visited, expected) << v.view;
  }
}

TEST_F(SmallScreenTest, ControlsBelowTheWindowsEdgeWorkOnceTheKeyboardBroughtThemIntoView) {
  w.LeaveInfoPage();
  ASSERT_FALSE(Shown(*form.Button6));
  w.Key(Qt::Key_Backtab, 2);  // "Info"
  ASSERT_TRUE(Shown(*form.Button6));
  w.Click(*form.Button6);
  EXPECT_TRUE(form.Panel6->Visible());

  w.Click(*form.Button7);
  w.Click(*form.Button5);
  w.Click(*form.Button3);
  w.Key(Qt::Key_Backtab);  // "Schließen" of the orbitals
  ASSERT_EQ(Focused(form), "Button9");
  ASSERT_TRUE(Shown(*form.Button9));
  w.Click(*form.Button9);
  EXPECT_FALSE(form.Panel1->Visible());
  EXPECT_TRUE(form.Panel9->Visible());
}

}  // namespace
