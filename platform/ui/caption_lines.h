#pragma once

#include <functional>
#include <string>

namespace ui {

// Free between a push button's caption and each of its sides.
inline constexpr int kButtonCaptionMargin = 4;

// The caption broken into lines (joined by '\n') no wider than `width` as `measure` measures a
// line: at blanks (which go) and after hyphens (which stay); a single word wider than that keeps a
// line of its own.
std::string WrappedCaption(const std::string& caption, int width, const std::function<int(const std::string&)>& measure);

// A push button's caption broken to the button's width, keeping a margin free on each side.
std::string ButtonCaption(const std::string& caption, int buttonWidth, const std::function<int(const std::string&)>& measure);

}  // namespace ui
