#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/format_settings.h"

namespace {

// True when Qt has a window system to talk to: an X or Wayland display, or a platform chosen
// explicitly (offscreen, for example).
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fputs(
        "Velmorat needs a graphical display, and none is set (DISPLAY is empty).\n"
        "Start it from a desktop session, or without one under a virtual display:\n"
        "  xvfb-run -a scripts/run\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  rtl::LoadLocaleFormatSettings();

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Velmorat"));
  // Without a window manager "maximised" means nothing: start at the screen's full size.
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  window.showMaximized();
  return application.exec();
}
