#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <string>
#include <vector>

#include "app/form1_observer.h"
#include "app/unit1.h"
#include "platform/ui/qt/native_control.h"

// The work the window's handlers started, as its observer counts it.
struct Work {
  int solverRuns = 0;
  int plots = 0;
  int renderings = 0;
  int compositions = 0;
  int clearings = 0;
  friend bool operator==(const Work&, const Work&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Work& w) {
  return out << "{solver runs " << w.solverRuns << ", plots " << w.plots << ", renderings " << w.renderings
             << ", compositions " << w.compositions << ", clearings " << w.clearings << "}";
}

// The program's window, shown on the screen of the offscreen platform and driven only by real
// mouse and key input: a click lands on whatever lies on top at its place, a key goes to the
// control with the focus. Counts the work the handlers start.
class WindowDriver : public TForm1Observer {
 public:
  WindowDriver() {
    form.SetObserver(this);
    form.Show();
    // A constructor cannot stop the test; the failure is recorded and the test goes on.
    if (!QTest::qWaitForWindowExposed(Window())) ADD_FAILURE() << "the window was never shown on the screen";
  }
  ~WindowDriver() { form.SetObserver(nullptr); }
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  QWindow* Window() const { return ui::WindowOf(form).windowHandle(); }
  QWidget& TopLevel() { return ui::WindowOf(form); }

  // A point of the client area in the window's coordinates.
  QPoint InWindow(QPoint clientPoint) { return ui::WidgetOf(form).mapTo(&TopLevel(), clientPoint); }
  // The centre of a control in the window's coordinates.
  QPoint CentreOf(ui::TControl& control) {
    return ui::WidgetOf(control).mapTo(&TopLevel(), ui::WidgetOf(control).rect().center());
  }

  void ClickAt(QPoint windowPoint) { QTest::mouseClick(Window(), Qt::LeftButton, {}, windowPoint); }
  // Queues a click at a point for the control lying there now, to be handled the next time the
  // window lets waiting messages through; false where no control lies.
  bool QueueClickAt(QPoint windowPoint) {
    QWidget* target = TopLevel().childAt(windowPoint);
    if (target == nullptr) return false;
    const QPointF local = target->mapFrom(&TopLevel(), QPointF(windowPoint));
    const QPointF global = target->mapToGlobal(local);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    return true;
  }
  void Click(ui::TControl& control) { ClickAt(CentreOf(control)); }
  void Key(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(Window(), key);
  }

  // Where the thumb of a slider lies, in the window's coordinates.
  QRect ThumbOf(ui::TScrollBar& bar) {
    QWidget& widget = ui::WidgetOf(bar);
    QStyleOptionSlider option;
    option.initFrom(&widget);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.Min();
    option.maximum = bar.Max();
    option.sliderPosition = option.sliderValue = bar.Position();
    option.singleStep = option.pageStep = 1;
    option.subControls = QStyle::SC_All;
    const QRect thumb =
        widget.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &widget);
    return {widget.mapTo(&TopLevel(), thumb.topLeft()), thumb.size()};
  }
  // A click on a slider's thumb: gives it the focus without moving it.
  void Focus(ui::TScrollBar& bar) { ClickAt(ThumbOf(bar).center()); }
  // Presses the thumb, moves the pointer `pixels` to the side in steps of one pixel, releases.
  void DragThumb(ui::TScrollBar& bar, int pixels) {
    QPoint at = ThumbOf(bar).center();
    QTest::mousePress(Window(), Qt::LeftButton, {}, at);
    const int step = pixels < 0 ? -1 : 1;
    for (int i = 0; i != pixels; i += step) {
      at.rx() += step;
      QTest::mouseMove(Window(), at);
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
  }
  // Sets a slider with the keyboard: a click on its thumb, then arrow keys.
  void MoveSlider(ui::TScrollBar& bar, int position) {
    Focus(bar);
    const int steps = position - bar.Position();
    Key(steps < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(steps));
  }
  void LeaveInfoPage() { Click(*form.Button7); }

  Work TakeWork() { return std::exchange(work, Work{}); }

  TForm1 form;
  Work work;
  std::vector<std::string> energiesOfRuns;  // what the energy box showed after each solver run

 private:
  void SolverRun() override {
    ++work.solverRuns;
    energiesOfRuns.push_back(form.Edit1->Text());
  }
  void DistributionPlot() override { ++work.plots; }
  void OrbitalRendering() override { ++work.renderings; }
  void OrbitalComposition() override { ++work.compositions; }
  void OrbitalClearing() override { ++work.clearings; }
};
