#include "platform/ui/application.h"

#include <cstdlib>

#include "cooperation.h"
#include "dom_bridge.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/translation.h"
#include "platform/ui/form.h"
#include "repaint.h"

namespace ui {

// In the browser the page is the connection: nothing to hold.
class TApplication::Connection {};

bool DisplayIsSet() { return true; }

// The page delivers its events between the program's answers; what is waiting is the pictures.
void ProcessMessages() { FlushRepaints(); }

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

namespace {

// Where the page's catalogs lie in the module's file system.
constexpr char kCatalogFolder[] = "/velmorat/locale";

}  // namespace

void TApplication::Initialize(int&, char**) {
  // The words in the language the page chose, from the catalogs it fetched; numbers follow it, as
  // the desktop's follow its locale.
  vd_install_catalogs(kCatalogFolder);
  rtl::SetCatalogFolder(kCatalogFolder);
  if (char* language = vd_page_language()) {
    rtl::ChooseLanguage(language);
    std::free(language);
  }
  rtl::FormatSettings().DecimalSeparator = static_cast<char>(vd_decimal_separator());
  CooperateWithPage();
}

// Shows the window; the page runs the message loop, so the window stays when this returns.
int TApplication::Run() {
  mainForm_->ShowMaximized();
  FlushRepaints();
  return 0;
}

TApplication& Application() {
  static TApplication application;
  return application;
}

}  // namespace ui
