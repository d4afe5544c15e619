/*
 * Breaks a caption greedily, adding pieces to a line while it still fits the width by the caller's
 * own measure.
 */
#include "caption_lines.h"

#include <vector>

namespace ui {

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string WrappedCaption(const std::string& caption, int width, const std::function<int(const std::string&)>& measure) {
  std::vector<std::string> pieces;  // each ends where a line may end
  std::string piece;
  for (const char c : caption) {
    piece += c;
    if (c == ' ' || c == '-') {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& next : pieces) {
    // Measuring the trimmed text keeps a trailing blank from forcing a break. At one unit per
    // character and width 7, "Set all-in" becomes "Set" and "all-in". An empty line accepts any
    // piece, so an overlong word is kept whole.
    if (!line.empty() && measure(Trimmed(line + next)) > width) {
      lines.push_back(Trimmed(line));
      line.clear();
    }
    line += next;
  }
  if (!line.empty()) lines.push_back(Trimmed(line));
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i > 0 ? "\n" : "") + lines[i];
  return joined;
}

std::string ButtonCaption(const std::string& caption, int buttonWidth, const std::function<int(const std::string&)>& measure) {
  return WrappedCaption(caption, buttonWidth - 2 * kButtonCaptionMargin, measure);
}

}  // namespace ui
