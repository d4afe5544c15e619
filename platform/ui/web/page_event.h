#pragma once

#include <initializer_list>
#include <optional>
#include <variant>

#include "platform/ui/keys.h"

namespace ui {

// The page's events of one element, decoded once from the bridge's numbers (dom_bridge.h's
// VdEvent): each kind with what it carries. Coordinates are in the element's own pixels.
struct TClick {  // a click or a tap
  int x, y;
};
struct TKeyDown {
  std::optional<TKey> key;  // a key known by name; none for a printable character
  int character;            // the character's code, 0 for a key known by name
  TShiftState shift;
};
struct TMouseMove {
  int x, y;
  bool leftHeld;  // the surface keeps the mouse while its left button is held
};
struct TMouseDown {
  int x, y, button;  // 0 left, 2 right
};
struct TMouseUp {
  int x, y, button;
};
struct TWheel {
  int notches;  // positive away from the user
};
struct TFocusIn {};
struct TTextChanged {};  // an edit's text, read from the page
struct TContextMenu {
  int x, y;
};
struct TThumbDrag {
  int position;  // the slider's position under the dragged thumb
};

using TPageEvent = std::variant<TClick, TKeyDown, TMouseMove, TMouseDown, TMouseUp, TWheel, TFocusIn,
                                TTextChanged, TContextMenu, TThumbDrag>;

// The element's event of the bridge's numbers; none for an unknown kind and for the answers that
// belong to no element (the clipboard's, the menus').
std::optional<TPageEvent> DecodePageEvent(int type, int a, int b, int c);

// A click, or one of `keys` pressed (with whatever modifiers): what presses a button.
bool IsPress(const TPageEvent& event, std::initializer_list<TKey> keys);

}  // namespace ui
