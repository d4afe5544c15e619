#include "form.h"

#include <QMouseEvent>
#include <QScrollArea>

#include "control_font.h"

namespace ui {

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
    : scroller_(new QScrollArea(this)), client_(new ClientWidget(*this)) {
  setWindowTitle(QString::fromStdString(caption));
  // At least the size of its controls, else the window's whole inside.
  client_->setMinimumSize(clientWidth, clientHeight);
  ApplyColor(*client_, color);
  ApplyFont(*client_, font);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(true);
  scroller_->setWidget(client_);
  ApplyColor(*scroller_->viewport(), color);
  setCentralWidget(scroller_);
}

QWidget* TForm::ClientArea() const { return client_; }

}  // namespace ui
