#include "qt_font.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

struct Substitute {
  const char* face;
  QStringList fallbacks;
  QFont::StyleHint hint;
};

Substitute SubstituteFor(const std::string& face) {
  if (face == "Times New Roman") {
    return {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}, QFont::Serif};
  }
  if (face == "Script MT Bold") {
    return {"Script MT Bold", {"Dancing Script", "Z003", "DejaVu Serif"}, QFont::Cursive};
  }
  // Any other face counts as sans-serif.
  return {nullptr, {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif};
}

}  // namespace

QFont ToQFont(const TFont& font) {
  const Substitute substitute = SubstituteFor(font.Name);
  QStringList families{QString::fromStdString(font.Name)};
  families.append(substitute.fallbacks);
  QFont result;
  result.setFamilies(families);
  result.setStyleHint(substitute.hint);
  // The height's sign is dropped and zero becomes one, as Qt refuses a pixel size below 1: -13
  // gives 13, 0 gives 1.
  result.setPixelSize(std::max(1, std::abs(font.Height)));
  result.setBold(font.Bold);
  return result;
}

}  // namespace ui
