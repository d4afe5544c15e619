// The faces the layout names resolve to installed substitutes of the same kind, at the layout's
// pixel height and weight; an unknown face falls back to the sans-serif.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/ui/font.h"
#include "platform/ui/qt/qt_font.h"

namespace {

struct FaceCase {
  const char* name;
  int height;
  bool bold;
  const char* resolvesTo;
};

TEST(FontTest, NamedFacesResolveToTheirSubstitutes) {
  const FaceCase cases[] = {
      {"MS Sans Serif", -13, true, "Liberation Sans"},
      {"MS Sans Serif", -11, false, "Liberation Sans"},
      {"Times New Roman", -19, true, "Liberation Serif"},
      {"Times New Roman", -11, true, "Liberation Serif"},
      {"Script MT Bold", -21, true, "Dancing Script"},
      {"No Such Face", -16, false, "Liberation Sans"},
  };
  for (const FaceCase& face : cases) {
    SCOPED_TRACE(face.name);
    const QFontInfo info(ui::ToQFont(ui::TFont{face.name, face.height, face.bold, ui::clBlack}));
    EXPECT_EQ(info.family(), face.resolvesTo);
    EXPECT_EQ(info.pixelSize(), -face.height);
    EXPECT_EQ(info.bold(), face.bold);
  }
}

}  // namespace
