#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <string>

#include "platform/rtl/translation.h"
#include "platform/ui/platform_dialogs.h"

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
QString Title(QWidget* window) {
  return window != nullptr ? window->windowTitle() : QApplication::applicationDisplayName();
}

void PlatformErrorMessage(const std::string& text) {
  QWidget* window = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, Title(window), QString::fromStdString(text), QMessageBox::Ok, window);
  box.setTextFormat(Qt::PlainText);  // a path or a link may look like markup: it is shown as it is
  box.exec();
}

// The buttons say what they do, in German: Qt's own "Yes" and "No" would come untranslated.
bool PlatformQuestion(const std::string& text, const std::string& yes) {
  QWidget* window = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Question, Title(window), QString::fromStdString(text), QMessageBox::NoButton,
                  window);
  box.setTextFormat(Qt::PlainText);
  QPushButton* goOn = box.addButton(QString::fromStdString(yes), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QString::fromUtf8(rtl::Tr("Abbrechen")), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == goOn;
}

}  // namespace ui
