/*
 * Hands a bitmap's picture to Qt's clipboard through one object that callers share.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

void TClipboard::Assign(const TBitmap& bitmap) { QGuiApplication::clipboard()->setImage(bitmap.Image()); }

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace ui
