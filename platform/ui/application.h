#pragma once

namespace ui {

// Lets the window system deliver the messages that are waiting (paints, queued clicks) and
// returns when none is left; the handlers they start run to their end first.
void ProcessMessages();

}  // namespace ui
