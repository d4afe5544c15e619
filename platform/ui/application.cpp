/*
 * Looks in the environment for a display setting, an empty variable counting as unset, and runs
 * Qt's waiting events.
 */
#include "application.h"

#include <QCoreApplication>
#include <cstdlib>

namespace ui {

bool DisplayIsSet() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

void ProcessMessages() { QCoreApplication::processEvents(); }

}  // namespace ui
