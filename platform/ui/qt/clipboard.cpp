/*
 * Puts a picture or text on the system clipboard in place of what it held; Clipboard() makes the
 * one shared object on its first call.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt_pixels.h"

namespace ui {

void TClipboard::Assign(const TBitmap& bitmap) { QGuiApplication::clipboard()->setImage(ToQImage(bitmap.Image())); }

void TClipboard::SetAsText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace ui
