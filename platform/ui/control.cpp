#include "control.h"

#include "control_look.h"

namespace ui {

void TControl::SetFont(const TFont& font) { ApplyFont(widget_, font); }

void TControl::SetCursor(TCursor cursor) {
  widget_.setCursor(cursor == TCursor::crCross ? Qt::CrossCursor : Qt::ArrowCursor);
}

}  // namespace ui
