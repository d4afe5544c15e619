#include "platform/ui/form.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>

#include "accessibility.h"
#include "control_look.h"
#include "keyboard_focus.h"
#include "native_control.h"
#include "qt_pixels.h"

namespace ui {

namespace {

// Room kept around a control scrolled into view, so that its neighbours show a little too.
constexpr int kFocusMargin = 8;

// The top-level window: the client area scrolls inside it.
class Frame : public QMainWindow {
 public:
  explicit Frame(TForm& form) : form_(form) {}

 private:
  bool event(QEvent* event) override {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
      activated_ = true;
      if (form_.OnActivate) form_.OnActivate();
    }
    return handled;
  }

  bool focusNextPrevChild(bool next) override { return MoveFocus(*this, next); }

  TForm& form_;
  bool activated_ = false;
};

}  // namespace

// The client area, which holds the window's top-level controls.
class TForm::Peer : public QWidget, public TNativeControl {
 public:
  explicit Peer(TForm& form) : TNativeControl(*this, form), form_(form), frame_(new Frame(form)) {
    setMouseTracking(true);
  }

  QMainWindow& Window() const { return *frame_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    if (childAt(point) == nullptr && form_.OnMouseMove) form_.OnMouseMove(point.x(), point.y());
  }

  // Keys the controls leave come here, up through the panels they lie in.
  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text();
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (plain && text.size() == 1 && text[0].isPrint() && form_.OnKeyPress &&
        form_.OnKeyPress(text.toUcs4().front())) {
      return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  TForm& form_;
  Frame* frame_;  // owns this client area once it is set into the window
};

TForm::TForm(const std::string& caption, int clientWidth, int clientHeight, TColor color, const TFont& font)
    : TControl(*new Peer(*this), nullptr), peer_(static_cast<Peer&>(Native())), caption_(caption) {
  QMainWindow& window = peer_.Window();
  window.setWindowTitle(QString::fromStdString(caption));
  QWidget& client = peer_;
  // At least the size of its controls, else the window's whole inside.
  client.setMinimumSize(clientWidth, clientHeight);
  MarkAsClientArea(client);
  ApplyColor(client, color);
  ApplyFont(client, font);
  auto* scroller = new QScrollArea(&window);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidget(&client);
  NameScrollBars(*scroller);
  ApplyColor(*scroller->viewport(), color);
  window.setCentralWidget(scroller);
  // The toolkit gives the focus of an activated window to the first control in the tab order
  // that is shown, also to one lying under a panel: pass it on to one the user can see. A window
  // smaller than its controls scrolls the control that takes the keyboard focus into view.
  QObject::connect(qApp, &QApplication::focusChanged, &window, [&window, scroller](QWidget*, QWidget* now) {
    if (now == nullptr || now->window() != &window) return;
    if (!CanBeSeen(*now)) {
      MoveFocus(window, true);
      return;
    }
    // A click focuses without scrolling, so the control stays under the pointer until released.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) scroller->ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
  });
}

// The window goes, and with it the client area and every control in it.
TForm::~TForm() {
  DropAnnouncements();
  QMainWindow* window = &peer_.Window();
  ReleaseNative();
  delete window;
}

void TForm::SetIcon(const TPixels& icon) { peer_.Window().setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(icon)))); }

void TForm::ShowMaximized() {
  QMainWindow& window = peer_.Window();
  // Without a window manager "maximised" means nothing: start at the screen's working area.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  window.activateWindow();
}

void TForm::Show() {
  QMainWindow& window = peer_.Window();
  window.resize(peer_.minimumSize());  // the window's inside is all client area
  window.show();
  window.activateWindow();
}

void TForm::Close() {
  QMainWindow& window = peer_.Window();
  // Input already on its way (a click queued behind "Ende") must not reach a closing window.
  window.setEnabled(false);
  window.close();
}

}  // namespace ui
