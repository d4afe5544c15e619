#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace ui {

namespace {

TDialogHooks& Hooks() {
  static TDialogHooks hooks;
  return hooks;
}

// The folder of the last file chosen in this session.
QString& LastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

std::optional<std::string> RealSaveDialog(const TSaveDialogOptions& options) {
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
void RealErrorMessage(const std::string& text) {
  QWidget* window = QApplication::activeWindow();
  const QString title = window != nullptr ? window->windowTitle() : QApplication::applicationDisplayName();
  QMessageBox box(QMessageBox::Warning, title, QString::fromStdString(text), QMessageBox::Ok, window);
  box.exec();
}

}  // namespace

std::string WithExtension(const std::string& path, const std::string& extension) {
  const std::size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= nameStart && dot + 1 < path.size();
  return hasExtension ? path : path + "." + extension;
}

std::optional<std::string> AskSaveFileName(const TSaveDialogOptions& options) {
  const std::optional<std::string> answer =
      Hooks().AskSaveFileName ? Hooks().AskSaveFileName(options) : RealSaveDialog(options);
  if (!answer || answer->empty()) return std::nullopt;
  return WithExtension(*answer, options.Extension);
}

void ShowErrorMessage(const std::string& text) {
  if (Hooks().ShowErrorMessage) {
    Hooks().ShowErrorMessage(text);
  } else {
    RealErrorMessage(text);
  }
}

TDialogHooks SetDialogHooks(TDialogHooks hooks) { return std::exchange(Hooks(), std::move(hooks)); }

}  // namespace ui
