#pragma once

// What the browser tests' desktop helpers (desktop_states, desktop_links, desktop_pictures) share:
// the window on Qt's offscreen platform with the decimal separator of the browser's language, a
// folder of their own for the student's saved work, and pictures handed over as base64 PNGs on one
// line.

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/translation.h"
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
// separator; false, after saying how to call it, for any other. The window has the catalogs of the
// site's languages, as the program has (its language switch lists them), and speaks German.
inline bool TakeDecimalSeparator(int argc, char** argv, const char* name) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [DECIMAL-SEPARATOR]\n", name);
    return false;
  }
  rtl::FormatSettings().DecimalSeparator = argc == 2 ? argv[1][0] : ',';
  rtl::SetCatalogFolder(VELMORAT_CATALOG_FOLDER);
  rtl::ChooseLanguage("de");
  return true;
}

// The student's saved work goes to a folder of the helper's own, removed at its end: the user's
// term scheme never reaches the tests, and theirs never the user's.
class OwnSavedWork {
 public:
  OwnSavedWork() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmorat-desktop.XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    setenv("XDG_DATA_HOME", folder_.empty() ? "/nonexistent" : folder_.c_str(), 1);
  }
  ~OwnSavedWork() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  OwnSavedWork(const OwnSavedWork&) = delete;
  OwnSavedWork& operator=(const OwnSavedWork&) = delete;

 private:
  std::string folder_;
};
