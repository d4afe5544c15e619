/*
 * Keeps a scrollable area as large as the controls in it need. The controls live in a content
 * widget inside a QScrollArea, and an event filter watches them. When one moves or changes size,
 * the content's minimum size is worked out anew and the scroll bars follow. The box's position and
 * range are read straight from the vertical bar.
 */
#include "platform/ui/scroll_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "accessibility.h"
#include "native_control.h"

namespace ui {

namespace {

constexpr int kArrowStep = 8;  // pixels scrolled by an arrow click

}  // namespace

class TScrollBox::Peer : public TQtPeer<QScrollArea> {
 public:
  Peer(TScrollBox& owner, TControl* parent) : TQtPeer(owner, parent), content_(new QWidget) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setWidget(content_);
    setWidgetResizable(true);  // at least the size of the controls, else the whole inside
    verticalScrollBar()->setSingleStep(kArrowStep);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setSingleStep(kArrowStep);
    NameScrollBars(*this);
    content_->installEventFilter(this);
  }

  QWidget& ChildArea() override { return *content_; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ChildAdded:
        // The filter goes on each new control as well, since moves and size changes are delivered
        // to the control itself and not to the content.
        if (watched == content_) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // The content's own changes are left out: fitting sets its minimum size, which can resize
        // it and would lead back here.
        if (watched != content_) FitContentToControls();
        break;
      default:
        break;
    }
    return false;
  }

  // Controls placed while the box was hidden report their places only now.
  void showEvent(QShowEvent* event) override {
    FitContentToControls();
    QScrollArea::showEvent(event);
  }

  void FitContentToControls() {
    int right = 0;
    int bottom = 0;
    for (const QWidget* control : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // QRect's right edge is the last pixel inside, so one is added: left 10 and width 20 give
      // 29, and 30 is needed.
      right = std::max(right, control->geometry().right() + 1);
      bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    content_->setMinimumSize(right, bottom);
    // The scroll bars follow at once, also while the box is not shown.
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layoutRequest);
  }

  QWidget* content_;
};

TScrollBox::TScrollBox(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())) {
  peer_.setGeometry(left, top, width, height);
}

int TScrollBox::VertScrollPosition() const { return peer_.verticalScrollBar()->value(); }

void TScrollBox::SetVertScrollPosition(int position) { peer_.verticalScrollBar()->setValue(position); }

// The furthest scroll position, not the content's height: content 500 high in a view of 200 gives
// 300, and 0 when everything fits.
int TScrollBox::VertScrollRange() const { return peer_.verticalScrollBar()->maximum(); }

}  // namespace ui
