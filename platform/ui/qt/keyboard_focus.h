#pragma once

#include <QWidget>

namespace ui {

// The keyboard focus reaches only controls the user can see: shown, enabled and not covered by
// a panel in front of them. A group of radio buttons is one stop, its checked button.

// True when `widget` is shown, enabled and on top at its centre in its window's client area,
// also where that area is scrolled so that the control lies outside the window's visible part.
bool CanBeSeen(const QWidget& widget);

// Marks the widget holding a window's controls (the client area), which CanBeSeen looks into.
void MarkAsClientArea(QWidget& clientArea);

// Moves the focus of `window` to the next (or previous) control in the tab order that can take
// it; false when there is none.
bool MoveFocus(QWidget& window, bool next);

// After `changed` was shown or hidden: when the focus of its window now lies on a control the
// user cannot see, passes it on to the next one that can take it.
void KeepFocusWhereItCanBeSeen(QWidget& changed);

}  // namespace ui
