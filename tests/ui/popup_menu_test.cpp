// Popup menus of the paint surfaces: a right click opens one over its surface only, at the
// pointer; the menu key and Shift+F10 open it at the surface from any control of its panel;
// choosing an entry runs it once, a disabled entry never.
#include "platform/ui/popup_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/qt/native_control.h"
#include "platform/ui/qt/popup_menu_peer.h"

namespace {

constexpr ui::TColor kGrey = ui::RGB(64, 64, 64);
const ui::TFont kFont{"MS Sans Serif", -13, true, ui::clBlack};

// Gives null when no popup is open, and also when the open one is not a menu.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Does nothing without an open menu, so it can be called after every case. A menu left open would
// take the next click for itself.
void CloseMenu() {
  if (QMenu* menu = OpenMenu()) menu->close();
}

// A window with a surface and a button in one panel, a button in a panel inside that one, and a
// second panel with a button of its own.
struct MenuWindow {
  // Comes first because both outer panels are created on it; in the same way each panel must
  // precede the controls placed on it.
  ui::TForm form{"Menüs", 420, 300, kGrey, kFont};
  ui::TPanel* panel = new ui::TPanel(&form, 0, 0, 420, 200, kGrey);
  ui::TPaintBox* surface = new ui::TPaintBox(panel, 0, 0, 300, 150);
  ui::TButton* button = new ui::TButton(panel, 310, 10, 100, 25, "neu zeichnen");
  ui::TPanel* inner = new ui::TPanel(panel, 310, 60, 100, 60, kGrey);
  ui::TButton* innerButton = new ui::TButton(inner, 5, 5, 90, 25, "nm");
  ui::TPanel* other = new ui::TPanel(&form, 0, 210, 420, 80, kGrey);
  ui::TButton* otherButton = new ui::TButton(other, 10, 10, 100, 25, "Ende");
  std::vector<std::string> chosen;

  MenuWindow() {
    ui::TPopupMenu& menu = surface->PopupMenu();
    // The entries keep a pointer to this object, so a MenuWindow must stay where it was built and
    // must not be copied or moved.
    menu.Add("Bild kopieren", [this] { chosen.push_back("kopieren"); });
    menu.Add("Werte speichern …", [this] { chosen.push_back("Werte"); });
    // Ties the menu keys pressed within this panel to the surface. The right click does not need
    // it to find its surface.
    panel->SetMenuSurface(surface);
    form.Show();
    // Keys sent to a window reach the focused control only while the window is active, hence the
    // wait. A constructor can't use the fatal assertions of GoogleTest, so the failure is only
    // recorded here.
    if (!QTest::qWaitForWindowActive(Window())) ADD_FAILURE() << "the window never became active";
  }
  // Closes the menu before the members go, so no popup remains open for the next test if an
  // assertion ended this one early.
  ~MenuWindow() { CloseMenu(); }

  // The native window exists only once the form has been shown, so this is of use after Show() in
  // the constructor.
  QWindow* Window() { return ui::WindowOf(form).windowHandle(); }
  // Clicks are sent to the window and need its coordinates, while the position of an open menu is
  // given in screen coordinates, which OnScreen supplies.
  QPoint InWindow(ui::TControl& control, QPoint point) {
    return ui::WidgetOf(control).mapTo(&ui::WindowOf(form), point);
  }
  QPoint OnScreen(ui::TControl& control, QPoint point) { return ui::WidgetOf(control).mapToGlobal(point); }
  // Sent to the window and not to the control, so that Qt itself finds the widget under the
  // pointer, as it does for a real click.
  void RightClick(ui::TControl& control, QPoint point) {
    QTest::mouseClick(Window(), Qt::RightButton, {}, InWindow(control, point));
  }
};

TEST(PopupMenuTest, RightClickOpensTheMenuOverItsSurfaceOnlyAtThePointer) {
  MenuWindow w;
  struct ClickCase {
    const char* name;
    ui::TControl* control;
    QPoint point;
    bool opens;
  };
  // The point (299, 149) is the last pixel of the 300 by 150 surface. The point (350, 180) of the
  // panel lies beside and below the surface and under the inner panel, so no child covers it.
  const ClickCase cases[] = {
      {"surface", w.surface, {120, 70}, true},         {"surface's corner", w.surface, {299, 149}, true},
      {"button beside it", w.button, {50, 12}, false}, {"the panel's own area", w.panel, {350, 180}, false},
      {"the other panel", w.other, {300, 40}, false},
  };
  for (const ClickCase& c : cases) {
    w.RightClick(*c.control, c.point);
    QMenu* menu = OpenMenu();
    EXPECT_EQ(menu != nullptr, c.opens) << c.name;
    if (menu != nullptr) {
      EXPECT_EQ(menu->geometry().topLeft(), w.OnScreen(*c.control, c.point)) << c.name;
      EXPECT_EQ(menu, static_cast<QMenu*>(&w.surface->PopupMenu().Native()));
    }
    CloseMenu();
  }
  // Opening and closing a menu must not run an entry.
  EXPECT_TRUE(w.chosen.empty());
}

TEST(PopupMenuTest, MenuKeysOpenTheMenuAtTheSurfaceFromAnyControlOfItsPanel) {
  MenuWindow w;
  struct KeyCase {
    const char* name;
    ui::TControl* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
  };
  // The inner panel has no surface of its own, so its button must get the menu from the panel
  // further out. F10 counts with Shift alone, neither bare nor with Ctrl added.
  const KeyCase cases[] = {
      {"menu key on the panel's button", w.button, Qt::Key_Menu, {}, true},
      {"Shift+F10 on the panel's button", w.button, Qt::Key_F10, Qt::ShiftModifier, true},
      {"Shift+F10 in a panel inside it", w.innerButton, Qt::Key_F10, Qt::ShiftModifier, true},
      {"F10 alone", w.button, Qt::Key_F10, {}, false},
      {"Ctrl+Shift+F10", w.button, Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false},
      {"Shift+F10 in another panel", w.otherButton, Qt::Key_F10, Qt::ShiftModifier, false},
  };
  for (const KeyCase& c : cases) {
    ui::WidgetOf(*c.focus).setFocus(Qt::OtherFocusReason);
    // The key below goes to whichever control has the focus, so without this check a lost focus
    // would test the wrong control.
    ASSERT_TRUE(c.focus->Focused()) << c.name;
    QTest::keyClick(w.Window(), c.key, c.modifiers);
    QMenu* menu = OpenMenu();
    EXPECT_EQ(menu != nullptr, c.opens) << c.name;
    if (menu != nullptr) {
      // No pointer position is involved here, so the test only asks for a corner inside the
      // surface and less than 30 pixels from its top left.
      const QRect surface(w.OnScreen(*w.surface, {0, 0}), QSize(300, 150));
      EXPECT_TRUE(surface.contains(menu->geometry().topLeft())) << c.name;
      EXPECT_LT(menu->geometry().left() - surface.left(), 30) << c.name;
      EXPECT_LT(menu->geometry().top() - surface.top(), 30) << c.name;
    }
    CloseMenu();
  }
}

TEST(PopupMenuTest, ChoosingAnEntryRunsItOnceAndADisabledEntryNever) {
  MenuWindow w;
  // Entries keep the order in which they were added, so index 1 is the one for saving the values.
  ui::TMenuItem& values = *w.surface->PopupMenu().Items()[1];
  int popups = 0;
  bool valuesEnabled = true;
  // Runs before the menu can be used, which lets it set the state of an entry for this opening. It
  // reads valuesEnabled by reference, so each round of the loop can choose another state.
  w.surface->PopupMenu().OnPopup = [&] {
    ++popups;
    values.SetEnabled(valuesEnabled);
  };
  for (const bool enabled : {true, false}) {
    valuesEnabled = enabled;
    w.chosen.clear();
    w.RightClick(*w.surface, {20, 20});
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(values.Enabled(), enabled);
    // The geometry of an entry is given in the menu's own pixels, which is what a click sent to
    // the menu expects.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[1]).center());
    EXPECT_EQ(w.chosen, enabled ? std::vector<std::string>{"Werte"} : std::vector<std::string>{});
    CloseMenu();
  }
  // One call for each opening, whether or not an entry was run.
  EXPECT_EQ(popups, 2);
}

TEST(PopupMenuTest, SurfaceWithoutEntriesOpensNothing) {
  MenuWindow w;
  // Placed to the right of the button, which ends at x = 110, so the click below meets the surface
  // itself.
  ui::TPaintBox* bare = new ui::TPaintBox(w.other, 150, 5, 200, 60);
  w.other->SetMenuSurface(bare);
  w.RightClick(*bare, {10, 10});
  EXPECT_EQ(OpenMenu(), nullptr);
  ui::WidgetOf(*w.otherButton).setFocus(Qt::OtherFocusReason);
  // The key takes another way to the menu than the click, so both are tried. The entries of the
  // first panel's surface must not appear in its place.
  QTest::keyClick(w.Window(), Qt::Key_Menu);
  EXPECT_EQ(OpenMenu(), nullptr);
}

}  // namespace
