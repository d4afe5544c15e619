/*
 * Shows text in one of two ways, chosen by the constructor. Without a given size the label
 * measures its caption and is measured again whenever caption or font changes; with one, it keeps
 * its box and wraps words at the width.
 */
#include "platform/ui/label.h"

#include "native_control.h"
#include "platform/ui/canvas_text.h"

namespace ui {

class TLabel::Peer : public TWebPeer {
  using TWebPeer::TWebPeer;
};

// The element starts as 0 × 0, because its extent is known only once the caption has been
// measured.
TLabel::TLabel(TControl* parent, int left, int top, const std::string& caption)
    : TControl(*new Peer(*this, parent, VD_LABEL, left, top, 0, 0), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption),
      autoSize_(true) {
  vd_set_text(peer_.Handle(), caption.c_str());
  peer_.SetSize(CanvasTextWidth(TFont{}, caption_), CanvasTextHeight(TFont{}));
}

TLabel::TLabel(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, VD_LABEL, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption),
      autoSize_(false) {
  vd_set_text(peer_.Handle(), caption.c_str());
  vd_set_word_wrap(peer_.Handle(), 1);
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  vd_set_text(peer_.Handle(), caption.c_str());
  // The peer's Font() is the label's own or else the one inherited from its parents, so the
  // measure follows the window's font too. A fixed label skips this and keeps its box.
  if (autoSize_) peer_.SetSize(CanvasTextWidth(peer_.Font(), caption_), CanvasTextHeight(peer_.Font()));
}

void TLabel::SetFont(const TFont& font) {
  TControl::SetFont(font);
  // Sized to its text: the page sizes the element itself; the window knows its extent for hit tests.
  if (autoSize_) peer_.SetSize(CanvasTextWidth(font, caption_), CanvasTextHeight(font));
}

}  // namespace ui
