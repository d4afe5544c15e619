// The window as laid out: every control with its kind, parent, place, size, text and start state,
// the stacking of each parent's controls, and the event bindings.
#include <gtest/gtest.h>

#include <QRect>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/unit1.h"
#include "platform/ui/qt/qt_pixels.h"
#include "platform/ui/qt/native_control.h"

namespace {

// The kinds a table row can name. Each has a case in IsKind, which ties it to a class of ui,
// except Shape, which has no control of its own and is tested through the paint box above it. A
// new kind needs its case there too, or IsKind answers false and its rows fail.
enum class Kind {
  Panel,
  Shape,
  PaintBox,
  Image,
  Label,
  Button,
  SpeedButton,
  RadioButton,
  CheckBox,
  Edit,
  Memo,
  ScrollBar,
  ScrollBox
};
// For an OfItsText row only the top left corner is compared, and width and height merely have to
// be positive. The 91 by 16 listed for Label17 is therefore not compared.
enum class Size { Exact, OfItsText };  // labels are sized to their text in the face found here
// Hidden and Disabled work both ways: a row without them must be visible and enabled. Checked and
// Unchecked are tested only where a row lists one of them.
enum class State { Plain, Hidden, Disabled, Checked, Unchecked };

// One line of the table that Layout builds. It is an aggregate filled by position, so a row that
// needs a later member must also fill those before it, as the hidden panels do with an empty pair
// of braces for the text.
struct Row {
  const char* name;
  Kind kind;
  ui::TControl* control;  // null for the shapes, which lie under their paint box
  ui::TControl* parent;
  QRect place;
  // No value means the text is not compared, while an empty string demands an empty text, as for
  // Edit1.
  std::optional<std::string> text = {};
  std::vector<State> states = {};
  Size size = Size::Exact;
};

// Tests the control's dynamic type, so a class derived from the expected one passes as well.
bool IsKind(ui::TControl& control, Kind kind) {
  switch (kind) {
    case Kind::Panel:
      return dynamic_cast<ui::TPanel*>(&control) != nullptr;
    case Kind::PaintBox:
      return dynamic_cast<ui::TPaintBox*>(&control) != nullptr;
    case Kind::Image:
      return dynamic_cast<ui::TImage*>(&control) != nullptr;
    case Kind::Label:
      return dynamic_cast<ui::TLabel*>(&control) != nullptr;
    case Kind::Button:
      return dynamic_cast<ui::TButton*>(&control) != nullptr;
    case Kind::SpeedButton:
      return dynamic_cast<ui::TSpeedButton*>(&control) != nullptr;
    case Kind::RadioButton:
      return dynamic_cast<ui::TRadioButton*>(&control) != nullptr;
    case Kind::CheckBox:
      return dynamic_cast<ui::TCheckBox*>(&control) != nullptr;
    case Kind::Edit:
      return dynamic_cast<ui::TEdit*>(&control) != nullptr;
    case Kind::Memo:
      return dynamic_cast<ui::TMemo*>(&control) != nullptr;
    case Kind::ScrollBar:
      return dynamic_cast<ui::TScrollBar*>(&control) != nullptr;
    case Kind::ScrollBox:
      return dynamic_cast<ui::TScrollBox*>(&control) != nullptr;
    // No class stands for a shape. The layout test handles such rows before it gets here, since
    // they have no control to pass.
    case Kind::Shape:
      return false;
  }
  // Reached only with a value outside the enumeration. The switch has no default, so a compiler
  // can warn about an enumerator without a case.
  return false;
}

// Tries the classes that carry a text in turn and gives no value for the others. A row that lists
// a text for a panel or an image would therefore fail, because no value never equals a string.
std::optional<std::string> TextOf(ui::TControl& control) {
  if (auto* c = dynamic_cast<ui::TButton*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<ui::TLabel*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<ui::TRadioButton*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<ui::TCheckBox*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<ui::TEdit*>(&control)) return c->Text();
  return std::nullopt;
}

// No value for a control that cannot be checked. It compares unequal to both true and false, so
// Checked or Unchecked on the wrong kind of row fails instead of passing unnoticed.
std::optional<bool> CheckedOf(ui::TControl& control) {
  if (auto* c = dynamic_cast<ui::TRadioButton*>(&control)) return c->Checked();
  if (auto* c = dynamic_cast<ui::TCheckBox*>(&control)) return c->Checked();
  return std::nullopt;
}

// An empty list of states yields false for every state, which makes a row without states visible
// and enabled.
bool Has(const Row& row, State state) {
  for (State s : row.states) {
    if (s == state) return true;
  }
  return false;
}

// Every control of the window, each parent's controls from back to front.
std::vector<Row> Layout(TForm1& f) {
  using enum Kind;
  using enum State;
  const Size ofText = Size::OfItsText;
  return {
      {"Panel10", Panel, f.Panel10, &f, {8, 8, 1008, 310}},
      {"Shape5", Shape, nullptr, f.Panel10, {0, 0, 840, 310}},
      {"PaintBox2", PaintBox, f.PaintBox2, f.Panel10, {0, 0, 840, 310}},
      {"Image1", Image, f.Image1, f.Panel10, {64, 8, 191, 23}},
      {"Panel4", Panel, f.Panel4, f.Panel10, {864, 144, 113, 65}},
      {"Button13", Button, f.Button13, f.Panel10, {864, 224, 113, 25}, "neu zeichnen"},
      {"Button14", Button, f.Button14, f.Panel10, {864, 264, 113, 25}, "clipboard"},
      {"Label17", Label, f.Label17, f.Panel4, {8, 8, 91, 16}, "Skalierung in", {}, ofText},
      {"RadioButton12", RadioButton, f.RadioButton12, f.Panel4, {8, 32, 49, 17}, "nm", {Checked}},
      {"RadioButton13", RadioButton, f.RadioButton13, f.Panel4, {64, 32, 31, 17}, "a", {Unchecked}},
      {"Label19", Label, f.Label19, f.Panel4, {94, 40, 6, 13}, "0", {}, ofText},

      {"Panel3", Panel, f.Panel3, &f, {8, 324, 1009, 310}},
      {"Image5", Image, f.Image5, f.Panel3, {19, 8, 572, 121}},
      {"Button11", Button, f.Button11, f.Panel3, {616, 13, 113, 20}, "Schließen", {Hidden}},
      {"Button10", Button, f.Button10, f.Panel3, {616, 13, 113, 20}, "Anleitung"},
      {"Memo1", Memo, f.Memo1, f.Panel3, {616, 45, 297, 252}, {}, {Hidden}},
      {"Panel11", Panel, f.Panel11, f.Panel3, {24, 102, 369, 197}},
      {"Panel12", Panel, f.Panel12, f.Panel3, {400, 102, 185, 197}},
      {"Label16", Label, f.Label16, f.Panel11, {52, 16, 154, 16}, "Energie des Elektrons", {}, ofText},
      {"Label9", Label, f.Label9, f.Panel11, {8, 53, 91, 16}, "1. Kommastelle", {}, ofText},
      {"Label10", Label, f.Label10, f.Panel11, {48, 89, 48, 16}, "2. und 3.", {}, ofText},
      {"Label11", Label, f.Label11, f.Panel11, {48, 121, 48, 16}, "4.und 5. ", {}, ofText},
      {"Label12", Label, f.Label12, f.Panel11, {48, 161, 48, 16}, "6. und 7.", {}, ofText},
      {"Edit1", Edit, f.Edit1, f.Panel11, {211, 13, 142, 22}, ""},
      {"ScrollBar2", ScrollBar, f.ScrollBar2, f.Panel11, {104, 56, 249, 12}},
      {"ScrollBar3", ScrollBar, f.ScrollBar3, f.Panel11, {104, 93, 249, 12}},
      {"ScrollBar4", ScrollBar, f.ScrollBar4, f.Panel11, {104, 127, 249, 12}},
      {"ScrollBar5", ScrollBar, f.ScrollBar5, f.Panel11, {104, 163, 249, 12}},
      {"Label14", Label, f.Label14, f.Panel12, {41, 16, 116, 16}, "Bahndrehimpuls ", {}, ofText},
      {"Label15", Label, f.Label15, f.Panel12, {158, 10, 7, 25}, "l", {}, ofText},
      {"Edit2", Edit, f.Edit2, f.Panel12, {12, 13, 21, 22}, " 0"},
      {"RadioButton7", RadioButton, f.RadioButton7, f.Panel12, {72, 56, 49, 17}, "0", {Checked}},
      {"RadioButton8", RadioButton, f.RadioButton8, f.Panel12, {72, 82, 33, 17}, "1", {Unchecked}},
      {"RadioButton9", RadioButton, f.RadioButton9, f.Panel12, {72, 108, 33, 17}, "2", {Unchecked}},
      {"RadioButton10", RadioButton, f.RadioButton10, f.Panel12, {72, 134, 33, 17}, "3", {Unchecked}},
      {"RadioButton11", RadioButton, f.RadioButton11, f.Panel12, {72, 160, 41, 17}, "4", {Unchecked}},

      {"Panel2", Panel, f.Panel2, &f, {8, 640, 1009, 73}},
      {"Button1", Button, f.Button1, f.Panel2, {24, 16, 115, 41}, "Energie und Drehimpuls", {Disabled}},
      {"Button12", Button, f.Button12, f.Panel2, {152, 16, 153, 41}, "Wahrscheinlichkeits-dichte"},
      {"Button5", Button, f.Button5, f.Panel2, {320, 16, 177, 41}, "Radiale Aufenthalts- wahrscheinlichkeit"},
      {"Button3", Button, f.Button3, f.Panel2, {511, 16, 121, 41}, "Orbitale zeigen", {Disabled}},
      {"Button6", Button, f.Button6, f.Panel2, {838, 16, 67, 41}, "Info"},
      {"Button2", Button, f.Button2, f.Panel2, {920, 16, 65, 41}, "Ende"},

      {"Panel9", Panel, f.Panel9, &f, {8, 324, 1008, 310}, {}, {Hidden}},
      {"Shape6", Shape, nullptr, f.Panel9, {0, 0, 840, 310}},
      {"PaintBox3", PaintBox, f.PaintBox3, f.Panel9, {0, 0, 840, 310}},
      {"Image2", Image, f.Image2, f.Panel9, {64, 4, 302, 31}, {}, {Hidden}},
      {"Image4", Image, f.Image4, f.Panel9, {72, 4, 454, 32}, {}, {Hidden}},
      {"Label18", Label, f.Label18, f.Panel9, {864, 144, 17, 20}, "r=", {}, ofText},
      {"Edit3", Edit, f.Edit3, f.Panel9, {888, 144, 33, 22}, ""},
      {"Button8", Button, f.Button8, f.Panel9, {864, 264, 113, 25}, "schließen"},
      {"Button15", Button, f.Button15, f.Panel9, {864, 184, 113, 25}, "neu zeichnen"},
      {"Button16", Button, f.Button16, f.Panel9, {864, 224, 113, 25}, "clipboard"},

      {"Panel1", Panel, f.Panel1, &f, {8, 8, 1009, 705}, {}, {Hidden}},
      {"Shape2", Shape, nullptr, f.Panel1, {32, 32, 640, 640}},
      {"PaintBox1", PaintBox, f.PaintBox1, f.Panel1, {32, 32, 640, 640}},
      {"Image6", Image, f.Image6, f.Panel1, {33, 33, 259, 28}, {}, {Hidden}},
      {"Image7", Image, f.Image7, f.Panel1, {33, 33, 436, 31}, {}, {Hidden}},
      {"Button9", Button, f.Button9, f.Panel1, {728, 640, 233, 25}, "Schließen"},
      {"Panel7", Panel, f.Panel7, f.Panel1, {728, 152, 233, 133}},
      {"Panel8", Panel, f.Panel8, f.Panel1, {728, 32, 233, 105}},
      {"Button4", Button, f.Button4, f.Panel1, {728, 602, 233, 25}, "Löschen", {Hidden}},
      {"Panel5", Panel, f.Panel5, f.Panel1, {728, 344, 233, 153}, {}, {Hidden}},
      {"Button17", Button, f.Button17, f.Panel1, {728, 560, 233, 25}, "clipboard"},
      {"Button18", Button, f.Button18, f.Panel1, {728, 520, 233, 25}, "neu zeichnen", {Disabled}},
      {"Label7", Label, f.Label7, f.Panel8, {24, 16, 181, 16}, "Wahrscheinlichkeitsdichte", {}, ofText},
      {"SpeedButton1", SpeedButton, f.SpeedButton1, f.Panel8, {28, 48, 177, 33}},
      {"Label3", Label, f.Label3, f.Panel7, {16, 16, 56, 16}, "Radiale", {}, ofText},
      {"Label8", Label, f.Label8, f.Panel7, {16, 36, 203, 16}, "Aufenthaltswahrscheinlichkeit", {}, ofText},
      {"SpeedButton2", SpeedButton, f.SpeedButton2, f.Panel7, {28, 68, 177, 41}},
      {"Label4", Label, f.Label4, f.Panel5, {16, 100, 37, 13}, "ZOOM", {}, ofText},
      {"Label5", Label, f.Label5, f.Panel5, {16, 112, 10, 29}, "-", {}, ofText},
      {"Label6", Label, f.Label6, f.Panel5, {176, 114, 16, 29}, "+", {}, ofText},
      {"Label20", Label, f.Label20, f.Panel5, {124, 16, 91, 16}, "Skalierung in", {}, ofText},
      {"RadioButton1", RadioButton, f.RadioButton1, f.Panel5, {34, 120, 17, 17}, "", {Checked}},
      {"RadioButton2", RadioButton, f.RadioButton2, f.Panel5, {58, 120, 17, 17}, "", {Unchecked}},
      {"RadioButton3", RadioButton, f.RadioButton3, f.Panel5, {82, 120, 17, 17}, "", {Unchecked}},
      {"RadioButton4", RadioButton, f.RadioButton4, f.Panel5, {106, 120, 17, 17}, "", {Unchecked}},
      {"RadioButton5", RadioButton, f.RadioButton5, f.Panel5, {130, 120, 17, 17}, "", {Unchecked}},
      {"RadioButton6", RadioButton, f.RadioButton6, f.Panel5, {154, 120, 17, 17}, "", {Unchecked}},
      {"CheckBox1", CheckBox, f.CheckBox1, f.Panel5, {16, 16, 89, 17}, "Achse 1", {Checked}},
      {"CheckBox2", CheckBox, f.CheckBox2, f.Panel5, {16, 40, 97, 17}, "Achse 2", {Unchecked}},
      {"CheckBox3", CheckBox, f.CheckBox3, f.Panel5, {16, 64, 73, 17}, "Infotext", {Checked}},
      {"Panel13", Panel, f.Panel13, f.Panel5, {112, 36, 105, 33}},
      {"Label21", Label, f.Label21, f.Panel13, {96, 8, 6, 13}, "0", {}, ofText},
      {"RadioButton14", RadioButton, f.RadioButton14, f.Panel13, {13, 0, 40, 17}, "nm", {Checked}},
      {"RadioButton15", RadioButton, f.RadioButton15, f.Panel13, {67, 0, 30, 17}, "a", {Unchecked}},

      {"Panel6", Panel, f.Panel6, &f, {8, 8, 1009, 705}},
      {"Label13", Label, f.Label13, f.Panel6, {896, 640, 79, 48}, "Velmorat\nVersion 0.1\n© 2026"},
      {"Button7", Button, f.Button7, f.Panel6, {880, 296, 105, 57}, "Zum Programm"},
      {"ScrollBox1", ScrollBox, f.ScrollBox1, f.Panel6, {30, 24, 830, 657}},
      {"Image3", Image, f.Image3, f.ScrollBox1, {4, -5, 800, 961}},
  };
}

// This QRect constructor takes left, top, width and height, the order in which the table writes
// its places, so the two compare directly.
QRect PlaceOf(const ui::TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// The shapes lie under their surfaces: the surfaces paint them as their background.
const ui::TPaintBox& SurfaceOnShape(TForm1& f, const Row& row) {
  // The parent alone identifies the surface, because each of the three panels with a shape has
  // exactly one. Shape2 on Panel1 takes the last return. A shape added on another panel would end
  // up there too and fail the comparison of parents.
  if (row.parent == f.Panel10) return *f.PaintBox2;
  if (row.parent == f.Panel9) return *f.PaintBox3;
  return *f.PaintBox1;
}

// Each test gets a fixture object of its own and with it a newly built window, so nothing one test
// does to the form, such as showing it, reaches another.
class LayoutTest : public testing::Test {
 protected:
  TForm1 form;
};

TEST_F(LayoutTest, EveryControlHasItsKindParentPlaceTextAndStartState) {
  EXPECT_EQ(form.Caption(), "Velmorat");
  // The picture is measured apart from its control: the table gives Image6 259 by 28 pixels, and
  // the row's check below sees only that size.
  EXPECT_EQ(ui::ToQImage(form.Image6->Picture()).size(), QSize(436, 31));  // more than the control shows
  for (const Row& row : Layout(form)) {
    // The expectations below do not stop the loop, so one run reports every wrong row. The trace
    // adds the row's name to each failure, which would otherwise not tell which control it
    // concerns.
    SCOPED_TRACE(row.name);
    if (row.kind == Kind::Shape) {
      const ui::TPaintBox& surface = SurfaceOnShape(form, row);
      // The background's bounds are in the parent's coordinates, not the paint box's own: Shape2
      // is expected at 32, 32 on Panel1, just where PaintBox1 itself lies, and not at 0, 0.
      const ui::TRect bounds = surface.Background().Bounds;
      EXPECT_EQ(QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()), row.place);
      EXPECT_EQ(surface.Parent(), row.parent);
      // Must come before the control is used below, since a shape's row holds a null pointer
      // there.
      continue;
    }
    ui::TControl& control = *row.control;
    EXPECT_TRUE(IsKind(control, row.kind));
    EXPECT_EQ(control.Parent(), row.parent);
    if (row.size == Size::Exact) {
      EXPECT_EQ(PlaceOf(control), row.place);
    } else {
      // Width and height follow the font in use, so only the anchor is fixed. A size above zero
      // still shows that the label was sized at all.
      EXPECT_EQ(PlaceOf(control).topLeft(), row.place.topLeft());
      EXPECT_GT(control.Width(), 0);
      EXPECT_GT(control.Height(), 0);
    }
    // Tests whether a text is listed, not whether it is empty, so the empty captions of
    // RadioButton1 to RadioButton6 are compared too.
    if (row.text) {
      EXPECT_EQ(TextOf(control), row.text);
    }
    // Visible has to report the control's own setting, not whether it can be seen: Button8 is
    // listed without Hidden although its parent Panel9 is hidden, so true is expected for it.
    EXPECT_EQ(control.Visible(), !Has(row, State::Hidden));
    EXPECT_EQ(control.Enabled(), !Has(row, State::Disabled));
    if (Has(row, State::Checked)) {
      EXPECT_EQ(CheckedOf(control), true);
    }
    if (Has(row, State::Unchecked)) {
      EXPECT_EQ(CheckedOf(control), false);
    }
  }
}

// Builds the expected order from the table and compares it with the order of the Qt widgets. In
// Panel4 the table lists Label17, RadioButton12, RadioButton13, Label19, so the expected order is
// Label17, Label19, RadioButton12, RadioButton13.
TEST_F(LayoutTest, EachParentStacksWindowedControlsInFrontThenInTheListedOrder) {
  // Per parent, the table's controls in the order they must stack, back to front: the graphic
  // ones (labels, images, paint boxes) behind the windowed ones, each group in table order.
  std::map<ui::TControl*, std::vector<ui::TControl*>> graphic;
  std::map<ui::TControl*, std::vector<ui::TControl*>> windowed;
  for (const Row& row : Layout(form)) {
    // Shapes are painted by their surfaces and have no widget that could take a place in the
    // stack.
    if (row.control == nullptr) continue;
    // Whatever is not named here counts as windowed, speed buttons included.
    const bool isGraphic = row.kind == Kind::Label || row.kind == Kind::Image || row.kind == Kind::PaintBox;
    (isGraphic ? graphic : windowed)[row.parent].push_back(row.control);
  }
  // Visits only parents with at least one windowed control. That leaves out ScrollBox1, whose
  // single image has no order to test.
  for (auto& [parent, controls] : windowed) {
    // The lookup adds an empty list for a parent without graphic controls, such as Panel2 or the
    // form itself, so the expected order is then just the windowed ones.
    std::vector<ui::TControl*> expected = graphic[parent];
    expected.insert(expected.end(), controls.begin(), controls.end());
    std::vector<ui::TControl*> stacked;  // the expected controls as the parent stacks them
    const QWidget& area = parent == &form ? ui::WidgetOf(form) : ui::WidgetOf(*parent);
    // Qt keeps a widget's children in stacking order, the rearmost first, and moves them in this
    // list when they are raised or lowered. Walking it therefore yields back to front, like the
    // table.
    for (const QObject* child : area.children()) {
      for (ui::TControl* control : expected) {
        // Children that are not in the table are passed over. A listed control that is not a
        // direct child of this widget is never added, so the lists differ in length and the
        // comparison fails.
        if (&ui::WidgetOf(*control) == child) stacked.push_back(control);
      }
    }
    EXPECT_EQ(stacked, expected);
  }
}

// The first slider starts at 140 within 5 to 150, the other three at 0 within 0 to 99.
TEST_F(LayoutTest, SlidersStartAtTheDefaultEnergyWithTheirRanges) {
  struct Slider {
    ui::TScrollBar* bar;
    int min, max, position;
  };
  for (const Slider s : {Slider{form.ScrollBar2, 5, 150, 140}, Slider{form.ScrollBar3, 0, 99, 0},
                         Slider{form.ScrollBar4, 0, 99, 0}, Slider{form.ScrollBar5, 0, 99, 0}}) {
    // Comparing the three values as one array puts them all into a single failure message. The
    // inner parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((std::array{s.bar->Min(), s.bar->Max(), s.bar->Position()}),
              (std::array{s.min, s.max, s.position}));
  }
}

TEST_F(LayoutTest, InstructionsAreTheFourteenLinesVerbatim) {
  const std::vector<std::string> expected = {
      " ",
      "Für jeden eingestellten Energiewert löst das ",
      " Programm die  Schrödingergleichung auf ",
      " numerischem Weg. Allerdings stellen nur die-",
      " jenigen Kurven physikalisch  sinnvolle Lösungen ",
      " dar, die nach rechts hin gegen Null konvergieren ",
      " - sich also der x-Achse  asymptotisch annähern.",
      " Stellen Sie die Schieberegler so ein, dass ",
      " dieses  Konvergenzkriterium erfüllt ist. Die  ",
      " so ermittelten  Energiewerte sind die ",
      " Eigenwerte der Differntialgleichung und ent-",
      " sprechen den Ergebnissen, die sich aus dem ",
      " Termschema desBohrschen Atommodells für ",
      " das Velmorat ergeben.",
  };
  // Compares the number of lines as well as each text, with leading, doubled and trailing blanks
  // counting. Any change to the wording has to be made in the list above too.
  EXPECT_EQ(form.Memo1->Lines(), expected);
}

TEST_F(LayoutTest, InfoPageScrollsFromItsTopToTheLowerEdgeOfThePage) {
  // The scroll values are read from the shown window; the other tests of this fixture leave it
  // unshown.
  form.Show();
  EXPECT_EQ(form.ScrollBox1->VertScrollPosition(), 0);
  // The page reaches 956 pixels below the top of the box's content (its top five rows lie above
  // it); the sunken border takes two pixels on each side of the 657-pixel box.
  EXPECT_EQ(form.ScrollBox1->VertScrollRange(), 956 - (657 - 4));
  // Ties the 956 above to the picture: its 961 rows start at -5 in the box, which leaves 961 - 5 =
  // 956 below the content's top.
  EXPECT_EQ(ui::ToQImage(form.Image3->Picture()).size(), QSize(800, 961));
}

}  // namespace
