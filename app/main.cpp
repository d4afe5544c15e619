#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/unit1.h"
#include "platform/rtl/format_settings.h"
#include "platform/ui/application.h"

int main(int argc, char* argv[]) {
  if (!ui::DisplayIsSet()) {
    std::fputs(
        "Velmorat needs a graphical display, and none is set (DISPLAY is empty).\n"
        "Start it from a desktop session, or without one under a virtual display:\n"
        "  xvfb-run -a scripts/run\n",
        stderr);
    return 1;
  }
  // Whole-number scale factors keep the 1-pixel lines of the fixed-size surfaces crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  rtl::LoadLocaleFormatSettings();

  TForm1 form;
  // Without a window manager "maximised" means nothing: start at the screen's full size.
  form.Window().setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  form.Window().showMaximized();
  form.SolveRadialEquation();
  form.PrepareOrbitalZooms();
  return application.exec();
}
