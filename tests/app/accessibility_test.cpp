// What a screen reader learns of the window through the toolkit's accessibility interface: a true
// role and a German name for every control, radio buttons that say they are radio buttons, and
// drawing surfaces that say what they show now.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "decimal_separator.h"
#include "platform/ui/announcement.h"
#include "platform/ui/qt/native_control.h"
#include "platform/ui/sound.h"
#include "sound/tail_tone.h"
#include "window_driver.h"

namespace {

// Throws instead of handing back null, so a control without an interface fails its test with a
// message and callers can use the reference at once.
QAccessibleInterface& InterfaceOf(ui::TControl& control) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&ui::WidgetOf(control));
  if (iface == nullptr) throw std::runtime_error("no accessible interface");
  return *iface;
}

std::string Text(ui::TControl& control, QAccessible::Text what) {
  return InterfaceOf(control).text(what).toStdString();
}

class AccessibilityTest : public testing::Test {
 protected:
  // Declared before the window driver because members are constructed in this order and destroyed
  // in reverse: the decimal comma that the expected texts contain is in place for the window's
  // whole life.
  ScopedDecimalSeparator comma{','};
  WindowDriver w;
  TForm1& form = w.form;
};

// Works in two passes: a table of chosen controls is checked for exact role and name, then the
// whole widget tree is searched for controls whose name is blank.
TEST_F(AccessibilityTest, EveryControlHasANameAndTheRoleOfItsKind) {
  struct Row {
    // Serves only to name the row in a failure message; the control itself is reached through the
    // pointer beside it.
    const char* control;
    ui::TControl* c;
    QAccessible::Role role;
    const char* name;
  };
  TForm1& f = form;
  const std::vector<Row> rows = {
      {"ScrollBar2", f.ScrollBar2, QAccessible::ScrollBar, "1. Kommastelle"},
      {"ScrollBar3", f.ScrollBar3, QAccessible::ScrollBar, "2. und 3. Kommastelle"},
      {"ScrollBar4", f.ScrollBar4, QAccessible::ScrollBar, "4. und 5. Kommastelle"},
      {"ScrollBar5", f.ScrollBar5, QAccessible::ScrollBar, "6. und 7. Kommastelle"},
      {"Edit1", f.Edit1, QAccessible::EditableText, "Energie des Elektrons"},
      {"Edit2", f.Edit2, QAccessible::EditableText, "Bahndrehimpuls"},
      {"Edit3", f.Edit3, QAccessible::EditableText, "Radius r am Mauszeiger"},
      {"RadioButton7", f.RadioButton7, QAccessible::RadioButton, "l = 0"},
      {"RadioButton11", f.RadioButton11, QAccessible::RadioButton, "l = 4"},
      {"RadioButton12", f.RadioButton12, QAccessible::RadioButton, "Skalierung in nm"},
      {"RadioButton13", f.RadioButton13, QAccessible::RadioButton, "Skalierung in a₀"},
      {"RadioButton1", f.RadioButton1, QAccessible::RadioButton, "Zoomstufe 1"},
      {"RadioButton6", f.RadioButton6, QAccessible::RadioButton, "Zoomstufe 6"},
      {"RadioButton14", f.RadioButton14, QAccessible::RadioButton, "Achsen in nm"},
      {"RadioButton15", f.RadioButton15, QAccessible::RadioButton, "Achsen in a₀"},
      {"CheckBox3", f.CheckBox3, QAccessible::CheckBox, "Infotext"},
      {"CheckBox4", f.CheckBox4, QAccessible::CheckBox, "Ton zur Kurve, Taste T"},
      {"Button12", f.Button12, QAccessible::Button, "Wahrscheinlichkeits\u00ADdichte"},
      {"Button5", f.Button5, QAccessible::Button, "Radiale Aufenthalts\u00ADwahrscheinlichkeit"},
      {"Button14", f.Button14, QAccessible::Button, "clipboard – Bild in die Zwischenablage"},
      {"Button11", f.Button11, QAccessible::Button, "Anleitung schließen"},
      {"Button9", f.Button9, QAccessible::Button, "Orbitale schließen"},
      {"SpeedButton1", f.SpeedButton1, QAccessible::Button, "Wahrscheinlichkeitsdichte (Ψ(r))²"},
      {"PaintBox2", f.PaintBox2, QAccessible::Chart, "Wellenfunktion Ψ(r)"},
      {"PaintBox3", f.PaintBox3, QAccessible::Chart, "Verteilung"},
      {"PaintBox1", f.PaintBox1, QAccessible::Chart, "Orbital"},
      {"Image5", f.Image5, QAccessible::Graphic, "Radialgleichung"},
      {"Image3", f.Image3, QAccessible::Graphic, "Erklärung: die Schrödingergleichung des Wasserstoffatoms"},
      {"Panel11", f.Panel11, QAccessible::Grouping, "Energie des Elektrons"},
      {"Panel13", f.Panel13, QAccessible::Grouping, "Skalierung der Achsen"},
      {"Memo1", f.Memo1, QAccessible::EditableText, "Anleitung"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(InterfaceOf(*r.c).role(), r.role) << r.control;
    EXPECT_EQ(Text(*r.c, QAccessible::Name), r.name) << r.control;
  }

  // Every control of the window, whatever its kind, has a name (a label its text).
  int controls = 0;
  // findChildren searches the tree recursively, so controls inside panels are reached as well as
  // those directly on the form.
  for (QWidget* widget : ui::WidgetOf(form).findChildren<QWidget*>()) {
    // A widget counts as a control if it is marked as windowed, has an accessible role set, or is
    // a label. Only a widget that fails all three tests is skipped.
    if (!widget->property("velmorat.windowed").toBool() && !widget->property("velmorat.accessibleRole").isValid() &&
        qobject_cast<QLabel*>(widget) == nullptr) {
      continue;  // a part of a control, such as a scroll box's viewport
    }
    ++controls;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
        << "unnamed control at " << widget->x() << "," << widget->y() << " in "
        << QAccessible::queryAccessibleInterface(widget->parentWidget())->text(QAccessible::Name).toStdString();
  }
  // Guards the filter above: if a marking property were lost, its controls would be skipped
  // silently and the loop would still pass. Adding or removing a control in the window means
  // changing this number.
  EXPECT_EQ(controls, 103);  // every control of the layout was looked at, and no part of one
}

// Presses a radio button through the accessibility interface alone and checks that the whole chain
// follows: the button's state, its neighbour's, the text in Edit2 and the solver run.
TEST_F(AccessibilityTest, RadioButtonsReportTheirStateAndArePressedLikeAClick) {
  w.LeaveInfoPage();
  QAccessibleInterface& l2 = InterfaceOf(*form.RadioButton9);
  EXPECT_TRUE(l2.state().checkable);
  EXPECT_FALSE(l2.state().checked);
  EXPECT_TRUE(InterfaceOf(*form.RadioButton7).state().checked);

  // Stops the test here if there is no action interface, since the next lines call through the
  // pointer.
  ASSERT_NE(l2.actionInterface(), nullptr);
  // Discards the work counted so far, such as that of leaving the info page, so the next TakeWork
  // reports the press alone.
  w.TakeWork();
  l2.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(l2.state().checked);
  EXPECT_FALSE(InterfaceOf(*form.RadioButton7).state().checked);
  EXPECT_EQ(form.Edit2->Text(), " 2");
  // The fields not named in Work keep their defaults, so this also demands that no other counted
  // work was done.
  EXPECT_EQ(w.TakeWork(), Work{.solverRuns = 1});
  // Pressing the checked button does nothing, as a click on it.
  l2.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(w.TakeWork(), Work{});
}

// Goes through one session in which each setting stays in force for the later checks: the l = 2
// and −13,9 eV chosen early on appear in every description of the orbital view further down.
// Moving or removing a step changes the texts expected after it.
TEST_F(AccessibilityTest, TheSurfacesDescribeWhatTheyShowNow) {
  w.LeaveInfoPage();
  EXPECT_EQ(Text(*form.PaintBox2, QAccessible::Description),
            "Energie -14,0000000 eV, l = 0, r in nm. Ψ schneidet die Achse nicht. "
            "Die Kurve kehrt bei r = 0,24 nm vor der Achse um und läuft nach oben weg.");
  // The slider counts tenths of an eV, so position 139 is −13,9 eV.
  w.MoveSlider(*form.ScrollBar2, 139);
  w.Click(*form.RadioButton9);
  w.Click(*form.RadioButton13);
  EXPECT_EQ(Text(*form.PaintBox2, QAccessible::Description),
            "Energie -13,9000000 eV, l = 2, r in a₀. Ψ schneidet die Achse nicht. "
            "Die Kurve verlässt die Achse bei r = 0,2 a₀ nach oben.");

  // The same run is shown in two ways. The density's maximum of 662 pixels is more than the
  // 310-pixel height of the plot, so the text must mention the cut; the radial probability's 200
  // pixels fit, and the remark must be gone.
  w.Click(*form.Button12);
  EXPECT_EQ(Text(*form.PaintBox3, QAccessible::Name), "Wahrscheinlichkeitsdichte (Ψ(r))²");
  EXPECT_EQ(Text(*form.PaintBox3, QAccessible::Description),
            "Energie -13,9000000 eV, l = 2, r in a₀. Maximum bei r = 4,8 a₀, 662 Bildpunkte über der Achse, "
            "über den oberen Rand hinaus abgeschnitten.");
  w.Click(*form.Button5);
  EXPECT_EQ(Text(*form.PaintBox3, QAccessible::Name), "Aufenthaltswahrscheinlichkeit P(r) = 4π·r²·(Ψ(r))²");
  EXPECT_EQ(Text(*form.PaintBox3, QAccessible::Description),
            "Energie -13,9000000 eV, l = 2, r in a₀. Maximum bei r = 4,8 a₀, 200 Bildpunkte über der Achse.");

  // The orbital surface starts as "leer" and gets a description only once a distribution is chosen
  // with SpeedButton2.
  w.Click(*form.Button3);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description), "leer");
  w.Click(*form.SpeedButton2);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description),
            "Radiale Aufenthaltswahrscheinlichkeit, Energie -13,9000000 eV, l = 2, Zoomstufe 1 von 6, "
            "mit Achse 1 in nm, mit Infotext");
  // Zoom, second axis and unit are changed together before the text is read: RadioButton4 is zoom
  // step 4, CheckBox2 adds axis 2, RadioButton15 switches the axes to a₀.
  w.Click(*form.RadioButton4);
  w.Click(*form.CheckBox2);
  w.Click(*form.RadioButton15);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description),
            "Radiale Aufenthaltswahrscheinlichkeit, Energie -13,9000000 eV, l = 2, Zoomstufe 4 von 6, "
            "mit Achse 1 und Achse 2 in a₀, mit Infotext");
  // Each click toggles its box. This is the second click on CheckBox2, so axis 2 goes off again
  // together with axis 1 and the info text.
  w.Click(*form.CheckBox1);
  w.Click(*form.CheckBox2);
  w.Click(*form.CheckBox3);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description),
            "Radiale Aufenthaltswahrscheinlichkeit, Energie -13,9000000 eV, l = 2, Zoomstufe 4 von 6, "
            "ohne Achsen, ohne Infotext");
  w.Click(*form.Button4);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description), "leer");
}

// The curve is told once the student pauses: one announcement for a key held down, the newest,
// and none while the info page covers the plot.
TEST_F(AccessibilityTest, TheCurveIsToldOnceTheStudentPauses) {
  // Collects the announcements in the order they are told. The listener holds a reference to this
  // local vector, so the earlier listener is put back before the test ends.
  std::vector<std::string> told;
  const auto previous =
      ui::SetAnnouncementListener([&told](const std::string& text) { told.push_back(text); });
  // qWait keeps the event loop running, which a delayed announcement needs in order to fire. The
  // extra 200 ms leave room for a late timer.
  QTest::qWait(ui::kAnnouncementPauseMs + 200);
  EXPECT_EQ(told, std::vector<std::string>{}) << "the info page covers the plot";

  w.LeaveInfoPage();
  w.Focus(*form.ScrollBar2);
  // Ten steps of a tenth of an eV lead from −14,0 to −13,0 eV.
  w.Key(Qt::Key_Left, 10);
  EXPECT_EQ(told, std::vector<std::string>{}) << "nothing is told while the keys come";
  QTest::qWait(ui::kAnnouncementPauseMs + 200);
  // Comparing the whole vector proves that exactly one text came: the nine energies passed on the
  // way were not told.
  EXPECT_EQ(told, std::vector<std::string>{"Energie -13,0000000 eV, l = 0. Ψ schneidet die Achse einmal. "
                                           "Die Kurve verlässt die Achse bei r = 0,21 nm nach unten."});
  ui::SetAnnouncementListener(previous);
}

// The distribution's read-out moves by the keys as under the pointer, once the plot has the focus,
// and tells the curve's height where it stands.
TEST_F(AccessibilityTest, TheKeysMoveTheDistributionsReadOut) {
  std::vector<std::string> told;
  const auto previous =
      ui::SetAnnouncementListener([&told](const std::string& text) { told.push_back(text); });
  w.LeaveInfoPage();
  w.Click(*form.Button5);
  // Keys go to the focused control, so without this the read-out would not move.
  form.PaintBox3->SetFocus();
  ASSERT_TRUE(form.PaintBox3->Focused());
  // The keys are pressed in this order and each starts where the last one ended. At 250 columns
  // per nm, column 1 is 0,004 nm and reads 0,00, column 2 is 0,008 nm and reads 0,01. A page is 25
  // columns: 2 + 25 = 27 gives 0,108 nm, read as 0,11. Left at column 0 stays there.
  const struct {
    Qt::Key key;
    const char* readout;
  } steps[] = {
      {Qt::Key_Right, "0,00"},    {Qt::Key_Right, "0,00"}, {Qt::Key_Right, "0,01"},  // the first stays at 0
      {Qt::Key_PageDown, "0,11"}, {Qt::Key_End, "3,36"},   {Qt::Key_PageUp, "3,26"},
      {Qt::Key_Home, "0,00"},     {Qt::Key_Left, "0,00"}};
  for (const auto& step : steps) {
    w.Key(step.key);
    EXPECT_EQ(form.Edit3->Text(), step.readout) << step.key;
  }
  // Starts from column 0, where the table's last step left it: 5 × 25 = 125 columns, and 125 ÷ 250
  // = 0,5 nm.
  w.Key(Qt::Key_PageDown, 5);  // 0.5 nm
  QTest::qWait(ui::kAnnouncementPauseMs + 200);
  // back() on an empty vector is undefined, so the test stops first if nothing was told.
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "r = 0,50 nm, 59 Bildpunkte über der Achse");
  ui::SetAnnouncementListener(previous);
}

// The tone is off at first; T switches it from wherever the focus is, as its box does. Then each
// run sounds, its pitch rising as the tail runs away above the axis, falling below it.
TEST_F(AccessibilityTest, TheToneFollowsTheTailOnceSwitchedOn) {
  // Holds one entry for each sound played, so its size counts the sounds and its last element is
  // the newest.
  std::vector<std::vector<float>> played;
  const auto previous = ui::SetSoundListener([&played](const std::vector<float>& samples, int sampleRate) {
    EXPECT_EQ(sampleRate, sound::kSampleRate);
    played.push_back(samples);
  });
  w.LeaveInfoPage();
  w.Focus(*form.ScrollBar2);
  // Moves the slider from 140 to 139 while the tone is still off: this run must stay silent, and
  // its curve is the one that sounds when T is pressed.
  w.Key(Qt::Key_Left);
  EXPECT_FALSE(form.CheckBox4->Checked());
  EXPECT_TRUE(played.empty()) << "off by default";

  w.Key(Qt::Key_T);
  EXPECT_TRUE(form.CheckBox4->Checked());
  EXPECT_TRUE(form.ScrollBar2->Focused()) << "the key leaves the focus where it was";
  // T must not act as a slider key: the position is still the 139 set before it.
  EXPECT_EQ(form.ScrollBar2->Position(), 139);
  ASSERT_EQ(played.size(), 1u) << "switched on, the curve on view sounds";
  // The floats can be compared exactly because a glide's samples are made once and then reused,
  // not computed anew for each sound.
  EXPECT_EQ(played.back(), sound::ToneSamples(sound::Glide::Rising)) << "-13.9 eV runs away above the axis";

  // Nine steps from 139 reach 130. Unlike the announcements, tones are not held back until a
  // pause: nine runs add nine sounds to the first, ten in all.
  w.Key(Qt::Key_Left, 9);  // -13.0 eV: the tail crosses and runs away below
  ASSERT_EQ(played.size(), 10u);
  EXPECT_EQ(played.back(), sound::ToneSamples(sound::Glide::Falling));

  w.Click(*form.CheckBox4);
  EXPECT_FALSE(form.CheckBox4->Checked());
  w.Key(Qt::Key_Right);
  // The count stays at the ten from before, so neither unticking the box nor the key after it made
  // a sound.
  EXPECT_EQ(played.size(), 10u) << "switched off by its box";
  ui::SetSoundListener(previous);
}

}  // namespace
