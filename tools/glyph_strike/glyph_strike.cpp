// Writes the text strike (platform/ui/generated/glyph_strike_faces.cpp) from what Qt draws with the
// fonts of this machine: for every face of kFaces and every printable ASCII character the coverage masks
// at four quarter-pixel pen positions, the advance, and the kerning of every pair. Before writing
// it checks the model the strike's drawing relies on and fails when Qt's text differs from it:
// all 64 sub-pixel pen positions fall on one of the four masks, and the pen positions and widths
// of every pair and of a corpus of random lines are the sums of advances and kernings.
//
//   glyph_strike OUTPUT.cpp        (run on the offscreen platform by tools/make-glyph-strike)

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/glyph_strike.h"
#include "platform/ui/qt/qt_font.h"

namespace {

struct FaceRequest {
  const char* name;
  int height;
  bool bold;
  const char* symbol;
};

// The faces text is drawn in on the surfaces: the window's font, and the radius axes' 12 points.
constexpr FaceRequest kFaces[] = {
    {"MS Sans Serif", -13, true, "SansBold13"},
    {"MS Sans Serif", -16, true, "SansBold16"},
};

constexpr int kCanvas = 96;
constexpr int kOriginX = 32;
constexpr int kBaseline = 56;

struct Mask {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<unsigned char> coverage;
  friend bool operator==(const Mask&, const Mask&) = default;
};

// The glyph in black on white with its pen at kOriginX + sixtyFourths/64, read back as coverage.
Mask Rendered(const QRawFont& font, quint32 glyph, int sixtyFourths) {
  QImage image(kCanvas, kCanvas, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes({glyph});
  run.setPositions({QPointF(kOriginX + sixtyFourths / 64.0, kBaseline)});
  painter.setPen(Qt::black);
  painter.drawGlyphRun(QPointF(0, 0), run);
  painter.end();
  int left = kCanvas, top = kCanvas, right = -1, bottom = -1;
  for (int y = 0; y < kCanvas; ++y) {
    for (int x = 0; x < kCanvas; ++x) {
      if (qBlue(image.pixel(x, y)) == 255) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  Mask mask;
  if (right < 0) return mask;
  if (left == 0 || top == 0 || right == kCanvas - 1 || bottom == kCanvas - 1) {
    std::fprintf(stderr, "glyph_strike: glyph %u reaches the edge of the canvas\n", glyph);
    std::exit(1);
  }
  mask = {left - kOriginX, top - kBaseline, right - left + 1, bottom - top + 1, {}};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) mask.coverage.push_back(static_cast<unsigned char>(255 - qBlue(image.pixel(x, y))));
  }
  return mask;
}

[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "glyph_strike: %s\n", qPrintable(what));
  std::exit(1);
}

struct Layout {
  std::vector<quint32> glyphs;
  std::vector<long> pens;  // 1/64 px
};

Layout LaidOut(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  Layout result;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      result.glyphs.push_back(glyphs[i]);
      result.pens.push_back(std::lround(positions[i].x() * 64));
    }
  }
  return result;
}

struct Face {
  FaceRequest request;
  int ascent = 0, lineHeight = 0;
  std::vector<long> advances;
  std::vector<std::array<Mask, 4>> quarters;
  std::map<std::pair<char, char>, long> kerning;
};

QString OfCharacter(int c) { return QString(QChar(c)); }

Face Measured(const FaceRequest& request) {
  ui::TFont font;
  font.Name = request.name;
  font.Height = request.height;
  font.Bold = request.bold;
  const QFont qfont = ui::ToQFont(font);
  const QRawFont raw = QRawFont::fromFont(qfont);
  const QFontMetrics metrics(qfont);
  Face face{request, metrics.ascent(), metrics.height(), {}, {}, {}};
  std::vector<quint32> glyphs;
  for (int c = ui::kFirstStrikeCharacter; c <= ui::kLastStrikeCharacter; ++c) {
    const Layout alone = LaidOut(qfont, OfCharacter(c) + OfCharacter(c));
    if (alone.glyphs.size() != 2) Fail(QString("character %1 is not one glyph").arg(c));
    glyphs.push_back(alone.glyphs[0]);
    face.advances.push_back(std::lround(QFontMetricsF(qfont).horizontalAdvance(OfCharacter(c)) * 64));
    std::array<Mask, 4> quarters;
    for (int q = 0; q < 4; ++q) quarters[q] = Rendered(raw, glyphs.back(), 16 * q);
    for (int sixtyFourths = 0; sixtyFourths < 64; ++sixtyFourths) {
      const int quarter = (sixtyFourths + 1) >> 4;
      Mask expected = quarters[quarter & 3];
      if (!expected.coverage.empty()) expected.left += quarter >> 2;
      if (Rendered(raw, glyphs.back(), sixtyFourths) != expected) {
        Fail(QString("character %1 at %2/64 px is none of the quarter-pixel renderings").arg(c).arg(sixtyFourths));
      }
    }
    face.quarters.push_back(quarters);
  }
  auto index = [](char c) { return c - ui::kFirstStrikeCharacter; };
  for (char a = ui::kFirstStrikeCharacter; a <= ui::kLastStrikeCharacter; ++a) {
    for (char b = ui::kFirstStrikeCharacter; b <= ui::kLastStrikeCharacter; ++b) {
      const Layout pair = LaidOut(qfont, OfCharacter(a) + OfCharacter(b));
      const long kerning = pair.pens[1] - pair.pens[0] - face.advances[index(a)];
      if (kerning != 0) face.kerning[{a, b}] = kerning;
    }
  }
  // The model on random lines: glyphs, pen positions and widths.
  std::mt19937 random(20261215);
  for (int line = 0; line < 2000; ++line) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += static_cast<char>(ui::kFirstStrikeCharacter + random() % ui::kStrikeCharacters);
    const QString qtext = QString::fromStdString(text);
    const Layout laid = LaidOut(qfont, qtext);
    if (laid.glyphs.size() != text.size()) Fail("a line of " + qtext + " is not one glyph per character");
    long pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i > 0) {
        const auto kerning = face.kerning.find({text[i - 1], text[i]});
        if (kerning != face.kerning.end()) pen += kerning->second;
      }
      if (laid.glyphs[i] != glyphs[index(text[i])] || laid.pens[i] != pen) Fail("pen positions differ in " + qtext);
      pen += face.advances[index(text[i])];
    }
    if (metrics.horizontalAdvance(qtext) != static_cast<int>((pen + 32) >> 6)) Fail(QString("the width differs for %1: %2 for %3/64").arg(qtext).arg(metrics.horizontalAdvance(qtext)).arg(pen));
  }
  return face;
}

QString MaskEntry(const Mask& mask, const QString& coverage, std::size_t& offset) {
  const QString entry = QString("{%1, %2, %3, %4, %5 + %6}")
                            .arg(mask.left)
                            .arg(mask.top)
                            .arg(mask.width)
                            .arg(mask.height)
                            .arg(coverage)
                            .arg(offset);
  offset += mask.coverage.size();
  return entry;
}

void Write(QTextStream& out, const std::vector<Face>& faces) {
  out << "// Generated by tools/make-glyph-strike from Qt's rendering of Debian's fonts-liberation2\n"
         "// (Liberation Sans, SIL Open Font License 1.1). Do not edit.\n\n"
         "#include \"platform/ui/glyph_strike.h\"\n\nnamespace ui {\n\nnamespace {\n\n";
  for (const Face& face : faces) {
    const QString symbol = face.request.symbol;
    out << "const unsigned char kCoverage" << symbol << "[] = {";
    int column = 0;
    for (const auto& quarters : face.quarters) {
      for (const Mask& mask : quarters) {
        for (unsigned char value : mask.coverage) {
          out << (column++ % 24 == 0 ? "\n   " : "") << ' ' << value << ',';
        }
      }
    }
    out << "\n    0};\n\n";
    out << "const StrikeGlyph kGlyphs" << symbol << "[] = {\n";
    std::size_t offset = 0;
    for (std::size_t i = 0; i < face.quarters.size(); ++i) {
      out << "    {" << face.advances[i] << ", {";
      for (int q = 0; q < 4; ++q) out << (q ? ", " : "") << MaskEntry(face.quarters[i][q], "kCoverage" + symbol, offset);
      out << "}},  // '" << QChar(ui::kFirstStrikeCharacter + static_cast<int>(i)) << "'\n";
    }
    out << "};\n\nconst StrikeKerning kKerning" << symbol << "[] = {\n";
    for (const auto& [pair, adjustment] : face.kerning) {
      auto literal = [](char c) { return c == '\'' || c == '\\' ? QString("'\\%1'").arg(c) : QString("'%1'").arg(c); };
      out << "    {" << literal(pair.first) << ", " << literal(pair.second) << ", " << adjustment << "},\n";
    }
    if (face.kerning.empty()) out << "    {0, 0, 0},\n";
    out << "};\n\n";
  }
  out << "const StrikeFace kFaces[] = {\n";
  for (const Face& face : faces) {
    const QString symbol = face.request.symbol;
    out << "    {\"" << face.request.name << "\", " << face.request.height << ", " << (face.request.bold ? "true" : "false")
        << ", " << face.ascent << ", " << face.lineHeight << ", kGlyphs" << symbol << ", kKerning" << symbol << "},\n";
  }
  out << "};\n\n}  // namespace\n\nstd::span<const StrikeFace> StrikeFaces() { return kFaces; }\n\n}  // namespace ui\n";
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyph_strike OUTPUT.cpp\n");
    return 2;
  }
  std::vector<Face> faces;
  for (const FaceRequest& request : kFaces) faces.push_back(Measured(request));
  QFile file(argv[1]);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail(QString("cannot write ") + argv[1]);
  QTextStream out(&file);
  Write(out, faces);
  return 0;
}
