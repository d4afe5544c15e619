#include "form.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>

#include "accessibility.h"
#include "control_look.h"
#include "keyboard_focus.h"

namespace ui {

namespace {

// Room kept around a control scrolled into view, so that its neighbours show a little too.
constexpr int kFocusMargin = 8;

}  // namespace

class TForm::ClientWidget : public QWidget {
 public:
  explicit ClientWidget(TForm& form) : form_(form) { setMouseTracking(true); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    if (childAt(point) == nullptr && form_.OnMouseMove) form_.OnMouseMove(point.x(), point.y());
  }

 private:
  TForm& form_;
};

TForm::TForm(const std::string& caption, int clientWidth, int clientHeight, TColor color, const TFont& font)
    : TControl(*new ClientWidget(*this), nullptr) {
  setWindowTitle(QString::fromStdString(caption));
  QWidget& client = Widget();
  // At least the size of its controls, else the window's whole inside.
  client.setMinimumSize(clientWidth, clientHeight);
  MarkAsClientArea(client);
  ApplyColor(client, color);
  ApplyFont(client, font);
  auto* scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidget(&client);
  NameScrollBars(*scroller);
  ApplyColor(*scroller->viewport(), color);
  setCentralWidget(scroller);
  // The toolkit gives the focus of an activated window to the first control in the tab order
  // that is shown, also to one lying under a panel: pass it on to one the user can see. A window
  // smaller than its controls scrolls the control that takes the keyboard focus into view.
  connect(qApp, &QApplication::focusChanged, this, [this, scroller](QWidget*, QWidget* now) {
    if (now == nullptr || now->window() != this) return;
    if (!CanBeSeen(*now)) {
      MoveFocus(*this, true);
      return;
    }
    // A click focuses without scrolling, so the control stays under the pointer until released.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) scroller->ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
  });
}

void TForm::SetIcon(const QImage& icon) { setWindowIcon(QIcon(QPixmap::fromImage(icon))); }

void TForm::ShowMaximized() {
  // Without a window manager "maximised" means nothing: start at the screen's working area.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  showMaximized();
  activateWindow();
}

void TForm::Show() {
  resize(Widget().minimumSize());  // the window's inside is all client area
  show();
  activateWindow();
}

void TForm::Close() {
  // Input already on its way (a click queued behind "Ende") must not reach a closing window.
  setEnabled(false);
  close();
}

bool TForm::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    if (OnActivate) OnActivate();
  }
  return handled;
}

bool TForm::focusNextPrevChild(bool next) { return MoveFocus(*this, next); }

}  // namespace ui
