#include "platform/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/translation.h"
#include "platform/ui/form.h"

namespace ui {

namespace {

const char* const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// The display settings in effect, as "DISPLAY=:99" and the like.
std::string DisplaySettings() {
  std::string settings;
  for (const char* name : kDisplayVariables) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') continue;
    if (!settings.empty()) settings += ", ";
    settings += std::string(name) + "=" + value;
  }
  return settings;
}

// How to start the program instead, named as it was started.
std::string program = "velmorat";

void SayHowToStart() {
  std::fprintf(stderr,
               "Start it from a desktop session, or without one under a virtual display:\n"
               "  xvfb-run -a %s\n",
               program.c_str());
}

// While the connection is made: the toolkit gives up on a display it cannot reach with a fatal
// message and advice that does not fit; say what happened instead and end with status 1.
void ReportUnreachableDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;  // the toolkit's own warnings about the display stay unsaid
  std::fprintf(stderr, "Velmorat cannot reach the display (%s): no window system there accepts it.\n",
               DisplaySettings().c_str());
  SayHowToStart();
  std::_Exit(1);
}

// The toolkit's option that chooses its platforms, the first that connects winning. Its command
// line takes strings it may reorder, hence not constant.
char platformOption[] = "-platform";
char waylandFirst[] = "wayland;xcb";

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool DisplayIsSet() {
  for (const char* name : kDisplayVariables) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

void ProcessMessages() { QCoreApplication::processEvents(); }

void RunSoon(std::function<void()> task) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(task));
}

// The toolkit's application object.
class TApplication::Connection : public QApplication {
  using QApplication::QApplication;
};

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize(int& argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') program = argv[0];
  if (!DisplayIsSet()) {
    std::fprintf(stderr, "Velmorat needs a graphical display, and none is set (DISPLAY is empty).\n");
    SayHowToStart();
    std::exit(1);
  }
  // Whole-number scale factors keep the 1-pixel lines of the fixed-size surfaces crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  // In a Wayland session the window is a native Wayland client, crisp at every scale: the toolkit
  // would otherwise leave GNOME's Wayland to its X11 layer. X11 remains where the Wayland
  // connection fails or its plugin is not installed; a platform the user chose stays chosen.
  arguments_.assign(argv, argv + argc);
  if (IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
    arguments_.insert(arguments_.begin() + (argc > 0 ? 1 : 0), {platformOption, waylandFirst});
  }
  argumentCount_ = static_cast<int>(arguments_.size());
  arguments_.push_back(nullptr);
  const QtMessageHandler previous = qInstallMessageHandler(ReportUnreachableDisplay);
  connection_ = std::make_unique<Connection>(argumentCount_, arguments_.data());
  qInstallMessageHandler(previous);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  // The program's texts come from the catalog of the locale's language (LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG, as the C library reads them), German where it has none. The catalogs lie
  // under share/locale beside the program's folder: /usr/share/locale for /usr/bin/velmorat, the
  // build tree's own for the program built.
  const QString catalogs = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/locale");
  rtl::SetCatalogFolder(QDir::cleanPath(catalogs).toStdString());
  // The toolkit's own dialogs (saving a picture) speak the same language where Qt's texts for it
  // are installed (qt6-translations-l10n); else they keep their English.
  auto* translator = new QTranslator(connection_.get());
  const QString language = QString::fromStdString(rtl::CatalogLanguage());
  if (translator->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
  rtl::LoadLocaleFormatSettings();
}

int TApplication::Run() {
  mainForm_->ShowMaximized();
  const int status = QApplication::exec();
  mainForm_.reset();
  connection_.reset();
  return status;
}

TApplication& Application() {
  static TApplication application;
  return application;
}

}  // namespace ui
