#pragma once

namespace ui {

// True when Qt has a window system to talk to: an X or Wayland display, or a platform chosen
// explicitly (offscreen, for example).
bool DisplayIsSet();

// Lets the window system deliver the messages that are waiting (paints, queued clicks) and
// returns when none is left; the handlers they start run to their end first.
void ProcessMessages();

}  // namespace ui
