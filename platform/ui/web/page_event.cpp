/*
 * Turns the bridge's plain numbers into typed events that controls can tell apart by their variant
 * type. DecodePageEvent picks the type and gives a, b and c their meaning for it; IsPress then
 * lets a control treat a click and chosen keys alike.
 */
#include "page_event.h"

#include <algorithm>

#include "dom_bridge.h"

namespace ui {

namespace {

// Modifiers are bits that add up: 5 gives Shift and Alt.
TShiftState ShiftOf(int modifiers) {
  TShiftState shift;
  if ((modifiers & VD_MOD_SHIFT) != 0) shift = shift | TShiftState::ssShift;
  if ((modifiers & VD_MOD_CTRL) != 0) shift = shift | TShiftState::ssCtrl;
  if ((modifiers & VD_MOD_ALT) != 0) shift = shift | TShiftState::ssAlt;
  return shift;
}

}  // namespace

std::optional<TPageEvent> DecodePageEvent(int type, int a, int b, int c) {
  switch (type) {
    case VD_EV_CLICK:
      return TClick{a, b};
    case VD_EV_KEY_DOWN:
      // The bridge's key numbers are the classic virtual keys that TKey names.
      if (c != 0) return TKeyDown{std::nullopt, a, ShiftOf(b)};
      return TKeyDown{static_cast<TKey>(a), 0, ShiftOf(b)};
    case VD_EV_MOUSE_MOVE:
      // Only bit 0, the left button, counts: c = 3 reports it held, c = 2 does not.
      return TMouseMove{a, b, (c & 1) != 0};
    case VD_EV_MOUSE_DOWN:
      return TMouseDown{a, b, c};
    case VD_EV_MOUSE_UP:
      return TMouseUp{a, b, c};
    case VD_EV_WHEEL:
      return TWheel{a};
    case VD_EV_FOCUS_IN:
      return TFocusIn{};
    case VD_EV_TEXT_CHANGED:
      return TTextChanged{};
    case VD_EV_CONTEXT_MENU:
      return TContextMenu{a, b};
    case VD_EV_THUMB_DRAG:
      return TThumbDrag{a};
    default:
      // Clipboard answers and menu choices end here too, as they belong to no element.
      return std::nullopt;
  }
}

bool IsPress(const TPageEvent& event, std::initializer_list<TKey> keys) {
  if (std::holds_alternative<TClick>(event)) return true;
  const auto* key = std::get_if<TKeyDown>(&event);
  // A character key carries no TKey, so the middle test rejects it before the optional is read.
  return key != nullptr && key->key && std::find(keys.begin(), keys.end(), *key->key) != keys.end();
}

}  // namespace ui
