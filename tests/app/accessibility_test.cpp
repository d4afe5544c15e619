// What a screen reader learns of the window through the toolkit's accessibility interface: a true
// role and a German name for every control, radio buttons that say they are radio buttons, and
// drawing surfaces that say what they show now.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <string>
#include <vector>

#include "decimal_separator.h"
#include "window_driver.h"
#include "platform/ui/qt/native_control.h"

namespace {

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
  ScopedDecimalSeparator comma{','};
  WindowDriver w;
  TForm1& form = w.form;
};

TEST_F(AccessibilityTest, EveryControlHasANameAndTheRoleOfItsKind) {
  struct Row {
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
  for (QWidget* widget : ui::WidgetOf(form).findChildren<QWidget*>()) {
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
  EXPECT_EQ(controls, 100);  // every control of the layout was looked at, and no part of one
}

TEST_F(AccessibilityTest, RadioButtonsReportTheirStateAndArePressedLikeAClick) {
  w.LeaveInfoPage();
  QAccessibleInterface& l2 = InterfaceOf(*form.RadioButton9);
  EXPECT_TRUE(l2.state().checkable);
  EXPECT_FALSE(l2.state().checked);
  EXPECT_TRUE(InterfaceOf(*form.RadioButton7).state().checked);

  ASSERT_NE(l2.actionInterface(), nullptr);
  w.TakeWork();
  l2.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(l2.state().checked);
  EXPECT_FALSE(InterfaceOf(*form.RadioButton7).state().checked);
  EXPECT_EQ(form.Edit2->Text(), " 2");
  EXPECT_EQ(w.TakeWork(), Work{.solverRuns = 1});
  // Pressing the checked button does nothing, as a click on it.
  l2.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(w.TakeWork(), Work{});
}

TEST_F(AccessibilityTest, TheSurfacesDescribeWhatTheyShowNow) {
  w.LeaveInfoPage();
  EXPECT_EQ(Text(*form.PaintBox2, QAccessible::Description), "Energie -14,0000000 eV, l = 0, r in nm");
  w.MoveSlider(*form.ScrollBar2, 139);
  w.Click(*form.RadioButton9);
  w.Click(*form.RadioButton13);
  EXPECT_EQ(Text(*form.PaintBox2, QAccessible::Description), "Energie -13,9000000 eV, l = 2, r in a₀");

  w.Click(*form.Button12);
  EXPECT_EQ(Text(*form.PaintBox3, QAccessible::Name), "Wahrscheinlichkeitsdichte (Ψ(r))²");
  EXPECT_EQ(Text(*form.PaintBox3, QAccessible::Description), "Energie -13,9000000 eV, l = 2, r in a₀");
  w.Click(*form.Button5);
  EXPECT_EQ(Text(*form.PaintBox3, QAccessible::Name), "Aufenthaltswahrscheinlichkeit P(r) = 4π·r²·(Ψ(r))²");

  w.Click(*form.Button3);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description), "leer");
  w.Click(*form.SpeedButton2);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description),
            "Radiale Aufenthaltswahrscheinlichkeit, Energie -13,9000000 eV, l = 2, Zoomstufe 1 von 6");
  w.Click(*form.RadioButton4);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description),
            "Radiale Aufenthaltswahrscheinlichkeit, Energie -13,9000000 eV, l = 2, Zoomstufe 4 von 6");
  w.Click(*form.Button4);
  EXPECT_EQ(Text(*form.PaintBox1, QAccessible::Description), "leer");
}

}  // namespace
