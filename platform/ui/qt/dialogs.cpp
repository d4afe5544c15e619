#include "platform/ui/platform_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <optional>
#include <string>

namespace ui {

namespace {

// The folder of the last file chosen in this session.
QString& LastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

}  // namespace

std::optional<std::string> PlatformSaveDialog(const TSaveDialogOptions& options) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(options.Title), LastFolder(),
                     QString::fromStdString(options.Filter));
  // Qt's own dialog adds the extension before it asks whether to replace an existing file, so
  // the question is about the file that will be written.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromStdString(options.Extension));
  dialog.selectFile(QString::fromStdString(options.FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  LastFolder() = QFileInfo(path).absolutePath();
  return path.toStdString();
}

// Titled like the window it belongs to.
void PlatformErrorMessage(const std::string& text) {
  QWidget* window = QApplication::activeWindow();
  const QString title = window != nullptr ? window->windowTitle() : QApplication::applicationDisplayName();
  QMessageBox box(QMessageBox::Warning, title, QString::fromStdString(text), QMessageBox::Ok, window);
  box.setTextFormat(Qt::PlainText);  // a path or a link may look like markup: it is shown as it is
  box.exec();
}

}  // namespace ui
