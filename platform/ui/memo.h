#pragma once

#include <string>
#include <vector>

#include "color.h"
#include "control.h"

namespace ui {

// A multi-line text box with a sunken border, its lines wrapped at the box's width, without
// scroll bars; the user may edit it. Tab leaves it for the next control.
class TMemo : public TControl {
 public:
  TMemo(TControl* parent, int left, int top, int width, int height);

  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  // A box the program writes and the user only reads, scrolling where its lines need more room:
  // for text the program shows in place of a picture.
  void SetReadOnlyScrolling();
  // The box's background.
  void SetColor(TColor color);
  // The face, size and weight of the text, which is shown in the font's colour.
  void SetFont(const TFont& font) override;

 private:
  class Peer;  // the platform's text box
  Peer& peer_;
};

}  // namespace ui
