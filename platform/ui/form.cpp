#include "form.h"

#include <QMouseEvent>
#include <QScrollArea>

#include "control_look.h"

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
    : client_(new ClientWidget(*this)) {
  setWindowTitle(QString::fromStdString(caption));
  // At least the size of its controls, else the window's whole inside.
  client_->setMinimumSize(clientWidth, clientHeight);
  ApplyColor(*client_, color);
  ApplyFont(*client_, font);
  auto* scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(client_);
  ApplyColor(*scroller->viewport(), color);
  setCentralWidget(scroller);
}

}  // namespace ui
