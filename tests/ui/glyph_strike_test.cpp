// The text strike against the desktop canvas's text, drawn by Qt: every face of the strike draws,
// pixel for pixel, what the desktop draws, box and width included.
#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/glyph_strike.h"

namespace {

// The same start picture for both: a pattern, so that the box and every blend are seen.
ui::TPixels Patterned(int width, int height) {
  ui::TPixels pixels(width, height);
  for (int y = 0; y < height; ++y) {
    // Neighbouring pixels always differ, and each channel wraps within a byte: at x = 37 the red
    // part is 259 & 0xFF = 3. A box one pixel too small or too wide therefore can't blend into the
    // background.
    for (int x = 0; x < width; ++x) pixels.Row(y)[x] = qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, ((x + y) * 5) & 0xFF);
  }
  return pixels;
}

// Where two pictures of one size first differ, for the failure message.
std::string FirstDifference(const ui::TPixels& drawn, const ui::TPixels& expected) {
  // Searches row by row from the top and takes its limits from the first picture, so the second
  // must be at least as large.
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      if (drawn.At(x, y) != expected.At(x, y)) {
        return "first at (" + std::to_string(x) + "," + std::to_string(y) + "): " + std::to_string(drawn.At(x, y)) +
               " instead of " + std::to_string(expected.At(x, y));
      }
    }
  }
  return "no difference";
}

// Labels and numbers as the surfaces use them, letter pairs that are kerned, the empty text, one
// line with every character of the strike, and 200 random lines: 214 in all.
std::vector<std::string> Lines() {
  std::vector<std::string> lines = {
      " r in nm", " r in a0", "0,5", "1.5", "3,0", "60", "-5", "+15 nm", "Zoom 1:2",
      " E= -13,60 eV,  l= 2", " E= -0.85 eV,  l= 4", "AVAWAT Te To LT yy", "",
  };
  std::string everyCharacter;
  // The loop ends only when c passes the last character, so that character must stay below the
  // largest value of char.
  for (char c = ui::kFirstStrikeCharacter; c <= ui::kLastStrikeCharacter; ++c) everyCharacter += c;
  lines.push_back(everyCharacter);
  // The fixed seed gives the same lines in every run. Taking remainders of the raw numbers keeps
  // this true across standard libraries, whose distributions may differ.
  std::mt19937 random(15);
  for (int i = 0; i < 200; ++i) {
    std::string line;
    // From 1 to 18 characters; the empty line is already in the fixed list.
    const int length = 1 + static_cast<int>(random() % 18);
    for (int k = 0; k < length; ++k) line += static_cast<char>(ui::kFirstStrikeCharacter + random() % ui::kStrikeCharacters);
    lines.push_back(line);
  }
  return lines;
}

struct Colours {
  ui::TColor text;
  ui::TColor box;
};

TEST(GlyphStrikeTest, DrawsWhatTheCanvasDrawsInEveryFace) {
  const std::vector<std::string> lines = Lines();
  for (const ui::StrikeFace& face : ui::StrikeFaces()) {
    const ui::TFont font{face.Name, face.Height, face.Bold, ui::clBlack};
    // The second pair has a different value in each channel, so a blend that mixes up red, green
    // and blue can't pass as it could with black and white.
    for (const Colours colours : {Colours{ui::clBlack, ui::clWhite}, Colours{ui::RGB(200, 30, 90), ui::RGB(20, 250, 128)}}) {
      for (const std::string& line : lines) {
        // Whole pixels, every quarter of a pixel through the kerning, and both edges clipped.
        for (const int x : {0, 3, -5, 180}) {
          // Both pictures are made afresh for each text, so one difference can't carry over into
          // the next comparison.
          ui::TPixels expected = Patterned(220, 40);
          ui::TCanvas canvas(expected);
          canvas.Font = font;
          // Has to follow the assignment of the font, which brings its own black with it.
          canvas.Font.Color = colours.text;
          canvas.Brush.Color = colours.box;
          canvas.TextOut(x, 7, line);

          ui::TPixels drawn = Patterned(220, 40);
          ui::DrawStrikeText(drawn, x, 7, face, line, colours.text, colours.box);
          // Stops at the first difference, since each face goes through 214 lines, 2 colour pairs
          // and 4 positions, 1712 drawings in all.
          ASSERT_TRUE(drawn == expected) << FirstDifference(drawn, expected) << "; " << face.Height << (face.Bold ? " bold" : "") << " at " << x << ": '" << line << "'";
          ASSERT_EQ(ui::StrikeTextWidth(face, line), canvas.TextWidth(line)) << line;
        }
      }
    }
    // Measuring text draws nothing, so a single pixel is enough for this canvas.
    ui::TPixels any(1, 1);
    ui::TCanvas canvas(any);
    canvas.Font = font;
    EXPECT_EQ(face.LineHeight, canvas.TextHeight(" r in nm")) << face.Height;
  }
}

TEST(GlyphStrikeTest, DrawsCharactersOutsideTheStrikeAsQuestionMarks) {
  const ui::StrikeFace& face = ui::StrikeFaces().front();
  ui::TPixels unknown(200, 30);
  // One question mark stands for one character and not for one byte: ü, ß and Ψ take two bytes
  // each in UTF-8 but give one mark each. The two bytes at the end form no valid character and
  // give one mark apiece.
  ui::DrawStrikeText(unknown, 2, 2, face, "Grüße, Ψ(r) \xff\x80", ui::clBlack, ui::clWhite);
  ui::TPixels questionMarks(200, 30);
  ui::DrawStrikeText(questionMarks, 2, 2, face, "Gr??e, ?(r) ??", ui::clBlack, ui::clWhite);
  EXPECT_TRUE(unknown == questionMarks);
}

TEST(GlyphStrikeTest, HoldsTheFacesOfTheSurfacesAndFallsBackToTheNearest) {
  struct Case {
    ui::TFont font;
    int expectedHeight;
    bool exact;
  };
  ui::TFont axisFont{"MS Sans Serif", -13, true, ui::clBlack};
  // Replaces the height -13: 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels, hence the
  // -16 expected below.
  axisFont.SetSize(12);
  for (const Case& c : {Case{{"MS Sans Serif", -13, true, ui::clBlack}, -13, true},
                        Case{axisFont, -16, true},
                        Case{{"MS Sans Serif", -15, true, ui::clRed}, -16, false},
                        Case{{"Times New Roman", -12, true, ui::clBlack}, -13, false}}) {
    const ui::StrikeFace& face = ui::StrikeFaceFor(c.font);
    EXPECT_EQ(face.Height, c.expectedHeight) << c.font.Name << c.font.Height;
    // Exact means that name and height both agree. A height of -15 gets the face of -16, which is
    // close but not exact.
    EXPECT_EQ(face.Name == c.font.Name && face.Height == c.font.Height, c.exact) << c.font.Name << c.font.Height;
  }
}

}  // namespace
