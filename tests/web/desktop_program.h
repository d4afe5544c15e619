#pragma once

// What the browser tests' desktop helpers (desktop_states, desktop_links) share: the window on Qt's
// offscreen platform with the decimal separator of the browser's language, and pictures handed over
// as base64 PNGs on one line.

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <string>

#include "platform/rtl/format_settings.h"
#include "platform/ui/pixels.h"
#include "platform/ui/qt/qt_pixels.h"

inline std::string PngBase64(const ui::TPixels& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ui::ToQImage(picture).save(&buffer, "PNG");
  return bytes.toBase64().toStdString();
}

// Reads the command line `NAME [DECIMAL-SEPARATOR]` (a comma when none is given) and sets the
// separator; false, after saying how to call it, for any other.
inline bool TakeDecimalSeparator(int argc, char** argv, const char* name) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [DECIMAL-SEPARATOR]\n", name);
    return false;
  }
  rtl::FormatSettings().DecimalSeparator = argc == 2 ? argv[1][0] : ',';
  return true;
}
