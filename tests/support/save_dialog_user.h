#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

// A user at the real save dialog (Qt's own) from the moment it opens, working it by keyboard and
// mouse while its event loop runs: types `typed` over the name it suggests and presses Enter; when
// asked whether to replace a file, keeps the question and clicks Yes or No as `replace` says;
// after No presses Esc, which cancels the dialog. Looks at the window in front every few
// milliseconds; after five seconds without the window it waits for, it closes what is open and
// gives up, so that a test never hangs on a modal window.
class SaveDialogUser {
 public:
  SaveDialogUser(std::string typed, bool replace) : typed_(std::move(typed)), replace_(replace) { Later(); }
  SaveDialogUser(const SaveDialogUser&) = delete;
  SaveDialogUser& operator=(const SaveDialogUser&) = delete;

  bool Done() const { return stage_ == Stage::Done && !gaveUp_; }
  std::vector<std::string> questions;  // the replace questions asked, as the message box shows them

 private:
  enum class Stage { Typing, Answering, Cancelling, Done };

  void Later() {
    QTimer::singleShot(10, &context_, [this] { Step(); });
  }

  // One look at the window in front; the next is due before acting, since an answer that opens
  // a modal window returns only when that window closes.
  void Step() {
    if (stage_ == Stage::Done) return;
    Later();
    QWidget* front = QApplication::activeModalWidget();
    if (stage_ == Stage::Typing || stage_ == Stage::Cancelling) {
      auto* dialog = qobject_cast<QFileDialog*>(front);
      QWidget* focus = QApplication::focusWidget();
      // Keys go where the focus is once the dialog has it.
      if (dialog == nullptr || !dialog->isVisible()) return Wait();
      if (focus == nullptr || !dialog->isAncestorOf(focus)) {
        // The offscreen platform has no window manager to bring the new window to the front.
        if (QApplication::activeWindow() != dialog) dialog->activateWindow();
        return Wait();
      }
      looks_ = 0;
      if (stage_ == Stage::Cancelling) {
        stage_ = Stage::Done;
        QTest::keyClick(focus, Qt::Key_Escape);
        return;
      }
      stage_ = Stage::Answering;
      QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(focus, QString::fromStdString(typed_));
      QTest::keyClick(focus, Qt::Key_Return);
      // Saved without a question: the dialog has closed.
      if (stage_ == Stage::Answering && QApplication::activeModalWidget() == nullptr) stage_ = Stage::Done;
      return;
    }
    if (stage_ == Stage::Answering) {
      auto* box = qobject_cast<QMessageBox*>(front);
      if (box == nullptr || !box->isVisible()) return Wait();
      looks_ = 0;
      questions.push_back(box->text().toStdString());
      stage_ = replace_ ? Stage::Done : Stage::Cancelling;
      QTest::mouseClick(box->button(replace_ ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    }
  }

  void Wait() {
    if (++looks_ < 500) return;
    QWidget* front = QApplication::activeModalWidget();
    QWidget* focus = QApplication::focusWidget();
    ADD_FAILURE() << "the save dialog's user waited in vain for the next window; in front: "
                  << (front != nullptr ? front->metaObject()->className() : "nothing") << ", the focus on "
                  << (focus != nullptr ? focus->metaObject()->className() : "nothing");
    gaveUp_ = true;
    stage_ = Stage::Done;
    for (int i = 0; i < 3; ++i) {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
    }
  }

  std::string typed_;
  bool replace_;
  Stage stage_ = Stage::Typing;
  int looks_ = 0;
  bool gaveUp_ = false;
  QObject context_;  // the pending look goes with the user
};
