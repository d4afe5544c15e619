#include "scroll_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>

#include "accessibility.h"

namespace ui {

namespace {

constexpr int kArrowStep = 8;  // pixels scrolled by an arrow click

}  // namespace

TScrollBox::TScrollBox(TControl* parent, int left, int top, int width, int height)
    : QScrollArea(WidgetOf(parent)), TControl(*this, parent), content_(new QWidget) {
  setGeometry(left, top, width, height);
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setWidget(content_);
  setWidgetResizable(true);  // at least the size of the controls, else the whole inside
  verticalScrollBar()->setSingleStep(kArrowStep);
  verticalScrollBar()->setTracking(true);
  horizontalScrollBar()->setSingleStep(kArrowStep);
  NameScrollBars(*this);
  content_->installEventFilter(this);
}

int TScrollBox::VertScrollPosition() const { return verticalScrollBar()->value(); }

void TScrollBox::SetVertScrollPosition(int position) { verticalScrollBar()->setValue(position); }

int TScrollBox::VertScrollRange() const { return verticalScrollBar()->maximum(); }

bool TScrollBox::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      if (watched == content_) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (watched != content_) FitContentToControls();
      break;
    default:
      break;
  }
  return false;
}

// Controls placed while the box was hidden report their places only now.
void TScrollBox::showEvent(QShowEvent* event) {
  FitContentToControls();
  QScrollArea::showEvent(event);
}

void TScrollBox::FitContentToControls() {
  int right = 0;
  int bottom = 0;
  for (const QWidget* control : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    right = std::max(right, control->geometry().right() + 1);
    bottom = std::max(bottom, control->geometry().bottom() + 1);
  }
  content_->setMinimumSize(right, bottom);
  // The scroll bars follow at once, also while the box is not shown.
  QEvent layoutRequest(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &layoutRequest);
}

}  // namespace ui
