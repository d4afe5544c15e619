#include "platform/ui/file_save.h"

#include <climits>

#include "canvas_pixels.h"
#include "dom_bridge.h"
#include "platform/rtl/translation.h"

namespace ui {

namespace {

// The browser's answer to a download, as the program reports it.
TFileWriteResult ResultOf(int answer) {
  switch (answer) {
    case VD_DOWNLOAD_STARTED:
      return {true, {}};
    case VD_DOWNLOAD_NOT_ENCODED:
      return {false, rtl::Tr("Das Bild ließ sich nicht als PNG kodieren.")};
    default:
      return {false, rtl::Tr("Der Browser hat die Datei nicht zum Herunterladen angenommen.")};
  }
}

}  // namespace

// In the browser a file is a download: the browser writes it under the name given, where its user
// keeps downloads, and writes it whole.
TFileWriteResult SavePictureFile(const TPaintBox& surface, const std::string& path) {
  HandToPage(surface.Picture());
  return ResultOf(vd_download_png(path.c_str()));
}

TFileWriteResult SaveTextFile(const std::string& text, const std::string& path) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return ResultOf(VD_DOWNLOAD_REFUSED);
  return ResultOf(vd_download_bytes(text.data(), static_cast<int>(text.size()), path.c_str()));
}

}  // namespace ui
