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
    : TControl(*new ClientWidget(*this), nullptr) {
  setWindowTitle(QString::fromStdString(caption));
  QWidget& client = Widget();
  // At least the size of its controls, else the window's whole inside.
  client.setMinimumSize(clientWidth, clientHeight);
  ApplyColor(client, color);
  ApplyFont(client, font);
  auto* scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(&client);
  ApplyColor(*scroller->viewport(), color);
  setCentralWidget(scroller);
}

}  // namespace ui
