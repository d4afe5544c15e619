#include "platform/ui/file_save.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

#include "platform/rtl/translation.h"
#include "qt_pixels.h"

namespace ui {

namespace {

// Where writing stopped.
enum class Step { Open, Write, Commit };

// What went wrong, in German, with the system's own words after it where it has some.
TFileWriteResult Failure(Step step, const QSaveFile& file) {
  std::string reason;
  if (step == Step::Open) {
    reason = rtl::Tr("Die Datei ließ sich dort nicht anlegen.");
  } else if (step == Step::Commit && file.error() == QFileDevice::RenameError) {
    reason = rtl::Tr("Die fertige Datei ließ sich nicht an ihre Stelle setzen.");
  } else {
    reason = rtl::Tr("Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger voll?).");
  }
  if (file.error() != QFileDevice::NoError) reason += " (" + file.errorString().toStdString() + ")";
  return {false, reason};
}

// Opens the temporary file beside `path`; never writes into the target itself. Unbuffered: the
// commit of a QSaveFile misses a failure to write the last buffered bytes (a full disk) and would
// put a cut-off file in the target's place; without a buffer every failed write is its own.
bool Open(QSaveFile& file) {
  file.setDirectWriteFallback(false);
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// Puts the complete file in the target's place; a failed write of any part before keeps it out.
TFileWriteResult Commit(QSaveFile& file) {
  if (!file.commit()) return Failure(Step::Commit, file);
  return {true, {}};
}

// Throws the temporary file away after a failed write.
TFileWriteResult Cancel(QSaveFile& file) {
  const TFileWriteResult failure = Failure(Step::Write, file);
  file.cancelWriting();
  return failure;
}

// Writes `bytes` through a temporary file that takes the target's place only when complete.
TFileWriteResult SaveBytes(const char* bytes, qint64 size, const std::string& path) {
  QSaveFile file(QString::fromStdString(path));
  if (!Open(file)) return Failure(Step::Open, file);
  if (file.write(bytes, size) != size) return Cancel(file);
  return Commit(file);
}

}  // namespace

TFileWriteResult SavePictureFile(const TPaintBox& surface, const std::string& path) {
  // Encoded in memory first: a failing file then never reaches the encoder, whose error path
  // leaks and complains on standard error.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!QImageWriter(&buffer, "png").write(ToQImage(surface.Picture()))) {
    return {false, rtl::Tr("Das Bild ließ sich nicht als PNG kodieren.")};
  }
  return SaveBytes(png.constData(), png.size(), path);
}

TFileWriteResult SaveTextFile(const std::string& text, const std::string& path) {
  return SaveBytes(text.data(), static_cast<qint64>(text.size()), path);
}

}  // namespace ui
