// Announcements in the browser: handed to the page, whose live region tells the newest one after
// the pause (dom_bridge_announcement.js).
#include "platform/ui/announcement.h"

#include <utility>

#include "dom_bridge.h"

namespace ui {

namespace {

std::function<void(const std::string&)>& Listener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}

}  // namespace

void Announce(const std::string& text) {
  if (Listener()) Listener()(text);
  vd_announce(text.c_str());
}

std::function<void(const std::string&)> SetAnnouncementListener(
    std::function<void(const std::string&)> listener) {
  return std::exchange(Listener(), std::move(listener));
}

}  // namespace ui
