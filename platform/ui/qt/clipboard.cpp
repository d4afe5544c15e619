#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt_pixels.h"

namespace ui {

void TClipboard::Assign(const TBitmap& bitmap) { QGuiApplication::clipboard()->setImage(ToQImage(bitmap.Image())); }

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace ui
