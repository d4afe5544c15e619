#pragma once

#include <string>

#include "control.h"

namespace ui {

// A one-line text box.
class TEdit : public TControl {
 public:
  TEdit(TControl* parent, int left, int top, int width, int height, const std::string& text = {});

  std::string Text() const;
  // A new text is announced to screen readers as a change of the box's value.
  void SetText(const std::string& text);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

  // The box's background, and whether it has a frame.
  void SetColor(TColor color);
  void SetBorder(bool border);
  // The face, size and weight of the text, which is shown in the font's colour.
  void SetFont(const TFont& font) override;

 private:
  class Peer;  // the platform's text box
  Peer& peer_;
};

}  // namespace ui
