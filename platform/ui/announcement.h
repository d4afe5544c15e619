#pragma once

#include <functional>
#include <string>

namespace ui {

// How long the program must be quiet before an announcement is told.
inline constexpr int kAnnouncementPauseMs = 500;

// Tells screen-reader users `text` without moving the keyboard focus, politely (after what the
// screen reader is saying), once no newer announcement has come for kAnnouncementPauseMs: a newer
// text replaces one not yet told, so a key held down queues no stale news.
//
// In the browser the page tells it through a polite live region. On the desktop the control with
// the keyboard focus describes it until the focus leaves, a change of its description that screen
// readers read out for the focused control (the toolkit here has no announcement of its own).
void Announce(const std::string& text);

// For tests: `listener` hears every text as it is told (in the browser, as it is handed to the
// page, which tells it after the pause). Returns the listener in place before.
std::function<void(const std::string&)> SetAnnouncementListener(
    std::function<void(const std::string&)> listener);

}  // namespace ui
