// Thousands of random user actions on the real window — clicks anywhere, slider drags, keys, and
// clicks that wait while an orbital rendering lets them through — after each of which the window
// is consistent: the views, the headings, the instruction buttons and both text boxes agree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs.h"
#include "platform/rtl/int_to_str.h"
#include "platform/ui/qt/keyboard_focus.h"
#include "platform/ui/qt/native_control.h"
#include "solver/energy.h"
#include "window_driver.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kActions = 400;  // the sanitizers make every action several times slower
#else
constexpr int kActions = 3000;
#endif
constexpr unsigned kSeed = 20261218;  // reaches "Ende" early, within the sanitizers' shorter run too

// Every message the toolkit or the program prints while the actions run.
std::vector<std::string>* printed = nullptr;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
  // The offscreen platform cannot pass a window's size limits on; that says nothing of the program.
  if (message == "This plugin does not support propagateSizeHints()") return;
  if (printed != nullptr) printed->push_back(message.toStdString());
}

std::string EnergyTextOf(TForm1& form) {
  solver::SolverState scratch;
  return solver::UpdateEnergy(scratch, {form.ScrollBar2->Position(), form.ScrollBar3->Position(),
                                        form.ScrollBar4->Position(), form.ScrollBar5->Position()});
}

std::string LTextOf(TForm1& form) {
  const ui::TRadioButton* buttons[] = {form.RadioButton7, form.RadioButton8, form.RadioButton9,
                                       form.RadioButton10, form.RadioButton11};
  for (int l = 0; l < 5; ++l) {
    if (buttons[l]->Checked()) {
      std::string text = " ";  // a blank before the digit
      return text += rtl::IntToStr(l);
    }
  }
  return "(no l checked)";
}

void ExpectConsistent(TForm1& f) {
  EXPECT_EQ(f.Panel9->Visible(), f.Button1->Enabled());
  EXPECT_FALSE(f.Image2->Visible() && f.Image4->Visible());
  if (f.Panel9->Visible()) {
    EXPECT_NE(f.Image2->Visible(), f.Image4->Visible());
  }
  EXPECT_NE(f.Button10->Visible(), f.Button11->Visible());
  EXPECT_EQ(f.Edit1->Text(), EnergyTextOf(f));
  EXPECT_EQ(f.Edit2->Text(), LTextOf(f));
}

class Actor {
 public:
  explicit Actor(WindowDriver& w) : w_(w) {}

  // Does one random action and says which.
  std::string Act(std::mt19937& random) {
    const int kind = Pick(random, 100);
    if (kind < 45) return ClickAnywhere(random);
    if (kind < 60) return ClickAControl(random);
    if (kind < 70) return DragASlider(random);
    if (kind < 92) return PressAKey(random);
    return ClickDuringARendering(random);
  }

 private:
  static int Pick(std::mt19937& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  }

  QPoint AnyPoint(std::mt19937& random) {
    return w_.InWindow(QPoint(Pick(random, w_.form.Width()), Pick(random, w_.form.Height())));
  }

  // The controls a user can see and click.
  std::vector<ui::TControl*> VisibleControls() {
    TForm1& f = w_.form;
    std::vector<ui::TControl*> all = {
        f.ScrollBar2,   f.ScrollBar3,    f.ScrollBar4,    f.ScrollBar5,    f.RadioButton7,  f.RadioButton8,
        f.RadioButton9, f.RadioButton10, f.RadioButton11, f.RadioButton12, f.RadioButton13, f.Button10,
        f.Button11,     f.Button13,      f.Button14,      f.Button15,      f.Button16,      f.Button8,
        f.Button1,      f.Button12,      f.Button5,       f.Button3,       f.Button6,       f.SpeedButton1,
        f.SpeedButton2, f.CheckBox1,     f.CheckBox2,     f.CheckBox3,     f.RadioButton14, f.RadioButton15,
        f.RadioButton1, f.RadioButton2,  f.RadioButton3,  f.RadioButton4,  f.RadioButton5,  f.RadioButton6,
        f.Button18,     f.Button17,      f.Button4,       f.Button9,       f.Button7,       f.PaintBox3};
    std::vector<ui::TControl*> visible;
    for (ui::TControl* control : all) {
      if (ui::CanBeSeen(ui::WidgetOf(*control))) visible.push_back(control);
    }
    return visible;
  }

  std::string ClickAnywhere(std::mt19937& random) {
    const QPoint at = AnyPoint(random);
    w_.ClickAt(at);
    return "click at " + std::to_string(at.x()) + "," + std::to_string(at.y());
  }

  std::string ClickAControl(std::mt19937& random) {
    const std::vector<ui::TControl*> visible = VisibleControls();
    if (visible.empty()) return "no control to click";
    ui::TControl* control = visible[Pick(random, static_cast<int>(visible.size()))];
    w_.Click(*control);
    return "click on a control at " + std::to_string(w_.CentreOf(*control).x()) + "," +
           std::to_string(w_.CentreOf(*control).y());
  }

  std::string DragASlider(std::mt19937& random) {
    ui::TScrollBar* sliders[] = {w_.form.ScrollBar2, w_.form.ScrollBar3, w_.form.ScrollBar4,
                                 w_.form.ScrollBar5};
    ui::TScrollBar* slider = sliders[Pick(random, 4)];
    const int pixels = Pick(random, 121) - 60;
    w_.DragThumb(*slider, pixels);
    return "drag a slider thumb by " + std::to_string(pixels);
  }

  std::string PressAKey(std::mt19937& random) {
    const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,
                            Qt::Key_Down,  Qt::Key_Home,    Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                            Qt::Key_Space, Qt::Key_Return,  Qt::Key_Right, Qt::Key_Tab};
    const Qt::Key key = keys[Pick(random, std::size(keys))];
    w_.Key(key);
    return "key " + QKeySequence(key).toString().toStdString();
  }

  // Clicks at random places wait while a zoom or quantity click renders; the rendering lets them
  // through before it starts.
  std::string ClickDuringARendering(std::mt19937& random) {
    std::ostringstream what;
    what << "clicks queued at";
    const int queued = 1 + Pick(random, 3);
    for (int i = 0; i < queued; ++i) {
      const QPoint at = AnyPoint(random);
      if (w_.QueueClickAt(at)) what << " " << at.x() << "," << at.y();
    }
    TForm1& f = w_.form;
    ui::TControl* renderers[] = {f.SpeedButton1, f.SpeedButton2, f.RadioButton1, f.RadioButton2,
                                 f.RadioButton3, f.RadioButton4, f.RadioButton5, f.RadioButton6};
    ui::TControl* renderer = renderers[Pick(random, std::size(renderers))];
    w_.Click(*renderer);  // where the orbital panel is not shown, this click lands elsewhere
    QCoreApplication::processEvents();
    what << ", then a rendering click";
    return what.str();
  }

  WindowDriver& w_;
};

TEST(SoakTest, RandomUserActionsKeepTheWindowConsistent) {
  std::mt19937 random(kSeed);
  // A key can press a button that asks or saves (the term scheme's "Neu beginnen", its saves):
  // the user answers each question in turn yes and no, and cancels every save.
  ScopedDialogs dialogs;
  for (int i = 0; i < kActions; ++i) dialogs.questionAnswers.push_back(i % 2 == 0);
  auto w = std::make_unique<WindowDriver>();
  std::vector<std::string> messages;
  printed = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(Record);
  int windows = 1;
  Work total;
  const auto addUp = [&total](const Work& work) {
    total.solverRuns += work.solverRuns;
    total.plots += work.plots;
    total.renderings += work.renderings;
    total.compositions += work.compositions;
  };
  for (int i = 0; i < kActions && !HasFailure(); ++i) {
    const std::string action = Actor(*w).Act(random);
    SCOPED_TRACE("action " + std::to_string(i) + ": " + action);
    addUp(w->TakeWork());
    if (!ui::WindowOf(w->form).isVisible()) {  // "Ende": the images are released; a new window starts
      EXPECT_EQ(w->form.OrbitalRenderImage, nullptr);
      w = std::make_unique<WindowDriver>();
      ++windows;
    }
    ExpectConsistent(w->form);
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
  }
  qInstallMessageHandler(previous);
  printed = nullptr;
  RecordProperty("windows", windows);
  RecordProperty("solver_runs", total.solverRuns);
  RecordProperty("plots", total.plots);
  RecordProperty("renderings", total.renderings);
  RecordProperty("compositions", total.compositions);
  RecordProperty("questions", static_cast<int>(dialogs.questions.size()));
  // The actions reached every view and its work, and "Ende" at least once (the seed is fixed).
  EXPECT_GT(windows, 1);
  EXPECT_GT(total.solverRuns, 0);
  EXPECT_GT(total.plots, 0);
  EXPECT_GT(total.renderings, 0);
  EXPECT_GT(total.compositions, 0);
}

}  // namespace
