#pragma once

#include <string>

#include "control.h"

namespace ui {

// A text in the parent's colour, either sized to itself or of a given size with its words
// wrapped onto as many lines as it needs.
class TLabel : public TControl {
 public:
  // Sized to its text.
  TLabel(TControl* parent, int left, int top, const std::string& caption);
  // Of the given size, the text wrapped at word ends and line breaks.
  TLabel(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return caption_; }
  // Another text; a label sized to its text resizes.
  void SetCaption(const std::string& caption);
  // A font of its own; a label sized to its text resizes.
  void SetFont(const TFont& font) override;

 private:
  class Peer;  // the platform's label
  Peer& peer_;
  std::string caption_;
  bool autoSize_;
};

}  // namespace ui
