// The window at work, driven by real mouse and key input only: the work each user action starts,
// the views and flags it leaves, start-up and the end.
#include <gtest/gtest.h>

#include <functional>

#include "decimal_separator.h"
#include "orbital/greys_pixel_by_pixel.h"
#include "pixels.h"
#include "window_driver.h"
#include "platform/ui/qt/native_control.h"

namespace {

using Step = std::function<void(WindowDriver&)>;

// These four are plain functions with the signature of Step, so they can serve in the table below
// as a set-up, as an action, or as an element of a Sequence.
void LeaveInfo(WindowDriver& w) { w.LeaveInfoPage(); }
void Radial(WindowDriver& w) { w.Click(*w.form.Button5); }
void Density(WindowDriver& w) { w.Click(*w.form.Button12); }
// Needs Radial or Density before it: Button3 is disabled in the energy view and becomes usable
// once a distribution has been plotted.
void Orbitals(WindowDriver& w) { w.Click(*w.form.Button3); }

// The list is captured by value because the returned Step outlives the argument. As the result is
// a Step again, sequences can be nested, as the case with three changed overlays does.
Step Sequence(std::vector<Step> steps) {
  return [steps](WindowDriver& w) {
    for (const Step& step : steps) step(w);
  };
}
// Takes a pointer to a member of TForm1 rather than a control, because the table of cases is built
// before any window exists. The control is looked up in the window of the case when the step runs.
template <class Control>
Step ClickOn(Control* TForm1::*control) {
  return [control](WindowDriver& w) { w.Click(*(w.form.*control)); };
}
Step SetSlider(ui::TScrollBar* TForm1::*bar, int position) {
  return [bar, position](WindowDriver& w) { w.MoveSlider(*(w.form.*bar), position); };
}
// Moves the slider by one position with a real key press. The focus has to be set first, since
// keys go to whichever control holds it.
Step StepSlider(ui::TScrollBar* TForm1::*bar) {
  return [bar](WindowDriver& w) {
    w.Focus(*(w.form.*bar));
    w.Key(Qt::Key_Right);
  };
}

struct ActionCase {
  const char* name;
  // May be empty, for a case that starts from the freshly opened window.
  Step setUp;
  Step action;
  // What the action alone must cause, compared as a whole: a count that is not named in a case is
  // expected to be zero, and {} means that no work is started.
  Work work;
};

TEST(WorkPerActionTest, EachUserActionStartsItsWork) {
  const Step inOrbitals = Sequence({LeaveInfo, Radial, Orbitals});
  // All three finer sliders stand away from 0, so a coarser step has something to reset. Each
  // slider put back to 0 costs a solver run of its own: a step of ScrollBar2 makes 1 + 3 = 4 runs,
  // ScrollBar3 1 + 2 = 3, ScrollBar4 1 + 1 = 2. With the finer ones already at 0, one run is left.
  const Step allFinerSet = Sequence({LeaveInfo, SetSlider(&TForm1::ScrollBar3, 20),
                                     SetSlider(&TForm1::ScrollBar4, 30), SetSlider(&TForm1::ScrollBar5, 40)});
  // Choosing what is already chosen costs nothing. A unit change also plots again if a
  // distribution is in front. Opening the orbitals puts changed overlays back to their defaults,
  // one composition for each box that has to flip: three boxes, three compositions.
  const ActionCase cases[] = {
      {"leave the info page", {}, LeaveInfo, {.solverRuns = 1}},
      {"ScrollBar2 step, finer sliders at 0", LeaveInfo, StepSlider(&TForm1::ScrollBar2), {.solverRuns = 1}},
      {"ScrollBar2 step, three finer sliders set",
       allFinerSet,
       StepSlider(&TForm1::ScrollBar2),
       {.solverRuns = 4}},
      {"ScrollBar3 step, two finer sliders set",
       allFinerSet,
       StepSlider(&TForm1::ScrollBar3),
       {.solverRuns = 3}},
      {"ScrollBar4 step, ScrollBar5 set", allFinerSet, StepSlider(&TForm1::ScrollBar4), {.solverRuns = 2}},
      {"ScrollBar5 step", allFinerSet, StepSlider(&TForm1::ScrollBar5), {.solverRuns = 1}},
      {"ScrollBar3 step, finer sliders at 0", LeaveInfo, StepSlider(&TForm1::ScrollBar3), {.solverRuns = 1}},
      {"another l", LeaveInfo, ClickOn(&TForm1::RadioButton9), {.solverRuns = 1}},
      {"the l already selected", LeaveInfo, ClickOn(&TForm1::RadioButton7), {}},
      {"the other plot unit, energy setting", LeaveInfo, ClickOn(&TForm1::RadioButton13), {.solverRuns = 1}},
      {"the other plot unit, distribution",
       Sequence({LeaveInfo, Density}),
       ClickOn(&TForm1::RadioButton13),
       {.solverRuns = 1, .plots = 1}},
      {"the plot unit already selected", Sequence({LeaveInfo, Density}), ClickOn(&TForm1::RadioButton12), {}},
      {"radial probability", LeaveInfo, Radial, {.plots = 1}},
      {"density", LeaveInfo, Density, {.plots = 1}},
      {"back with Button1", Sequence({LeaveInfo, Radial}), ClickOn(&TForm1::Button1), {}},
      {"back with Button8", Sequence({LeaveInfo, Radial}), ClickOn(&TForm1::Button8), {}},
      {"orbitals, overlays at their defaults", Sequence({LeaveInfo, Radial}), Orbitals, {.clearings = 1}},
      {"orbitals, three overlays changed",
       Sequence({inOrbitals, ClickOn(&TForm1::CheckBox1), ClickOn(&TForm1::CheckBox2),
                 ClickOn(&TForm1::CheckBox3), ClickOn(&TForm1::Button9)}),
       Orbitals,
       {.compositions = 3, .clearings = 1}},
      {"density orbital",
       inOrbitals,
       ClickOn(&TForm1::SpeedButton1),
       {.renderings = 1, .compositions = 1, .clearings = 1}},
      {"radial orbital",
       inOrbitals,
       ClickOn(&TForm1::SpeedButton2),
       {.renderings = 1, .compositions = 1, .clearings = 1}},
      {"another zoom",
       inOrbitals,
       ClickOn(&TForm1::RadioButton3),
       {.renderings = 1, .compositions = 1, .clearings = 1}},
      {"the zoom already selected", inOrbitals, ClickOn(&TForm1::RadioButton1), {}},
      {"a check box", inOrbitals, ClickOn(&TForm1::CheckBox2), {.compositions = 1}},
      {"the other axis unit", inOrbitals, ClickOn(&TForm1::RadioButton15), {.compositions = 1}},
      {"the axis unit already selected", inOrbitals, ClickOn(&TForm1::RadioButton14), {}},
      {"close the orbitals", inOrbitals, ClickOn(&TForm1::Button9), {.solverRuns = 1, .plots = 1}},
      {"info", LeaveInfo, ClickOn(&TForm1::Button6), {}},
      {"instructions", LeaveInfo, ClickOn(&TForm1::Button10), {}},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case, so no slider, unit or view carries over from the one before.
    WindowDriver w;
    // Calling an empty std::function would throw, so a case without a set-up has to be passed over
    // here.
    if (c.setUp) c.setUp(w);
    // Drops the work of start-up and set-up, leaving the counters at zero for the action.
    w.TakeWork();
    c.action(w);
    EXPECT_EQ(w.TakeWork(), c.work);
  }
}

// The comma is declared before the window so that it is in force when the window is built; the
// expected energies, such as -14,0000000, depend on it.
class InteractionTest : public testing::Test {
 protected:
  ScopedDecimalSeparator comma{','};
  WindowDriver w;
  TForm1& form = w.form;
};

TEST_F(InteractionTest, StartsOnTheInfoPageWithTheDefaultEnergyComputedBehindIt) {
  EXPECT_EQ(w.TakeWork(), Work{.solverRuns = 1});  // when the window became active
  EXPECT_EQ(form.Edit1->Text(), " -14,0000000 eV");
  EXPECT_TRUE(form.Panel6->Showing());
  EXPECT_EQ(form.ScrollBox1->VertScrollPosition(), 0);
  // Only the info page can be reached: a click where the energy slider lies lands on the page.
  const int before = form.ScrollBar2->Position();
  // The click is aimed at a place in the window and not at a control, so it reaches whatever lies
  // on top there, which is the info page.
  w.ClickAt(w.CentreOf(*form.ScrollBar2) + QPoint(40, 0));
  EXPECT_EQ(form.ScrollBar2->Position(), before);
  EXPECT_EQ(w.TakeWork(), Work{});
}

// The energy before the step is -14.0014703 eV: 140 · 0.1 + 1 · 0.001 + 47 · 0.00001 + 3 ·
// 0.0000001, with a minus sign. Resetting the three finer sliders starts three further runs, and
// all four must already show -13,9000000, with no mixed value such as -13,9014703 on the way.
TEST_F(InteractionTest, ACoarseStepWithAllFinerSlidersSetRunsFourTimesWithOneEnergy) {
  w.LeaveInfoPage();
  w.MoveSlider(*form.ScrollBar3, 1);
  w.MoveSlider(*form.ScrollBar4, 47);
  w.MoveSlider(*form.ScrollBar5, 3);
  w.Focus(*form.ScrollBar2);
  // Cleared after the sliders are set, since every one of those moves has recorded energies too.
  w.energiesOfRuns.clear();
  w.Key(Qt::Key_Left);
  EXPECT_EQ(w.energiesOfRuns, std::vector<std::string>(4, " -13,9000000 eV"));
  EXPECT_EQ((std::array{form.ScrollBar2->Position(), form.ScrollBar3->Position(), form.ScrollBar4->Position(),
                        form.ScrollBar5->Position()}),
            (std::array{139, 0, 0, 0}));
}

TEST_F(InteractionTest, AFinerSliderLeavesTheCoarserOnesAlone) {
  w.LeaveInfoPage();
  w.MoveSlider(*form.ScrollBar3, 10);
  w.MoveSlider(*form.ScrollBar4, 20);
  w.MoveSlider(*form.ScrollBar5, 30);
  EXPECT_EQ(
      (std::array{form.ScrollBar2->Position(), form.ScrollBar3->Position(), form.ScrollBar4->Position()}),
      (std::array{140, 10, 20}));
  // Moving ScrollBar3 from 10 to 11 resets the two finer sliders from 20 and 30 to 0, while
  // ScrollBar2 stays. The energy is therefore 14.0 + 11 · 0.001 = 14.011, with no remainder in the
  // later decimals.
  w.MoveSlider(*form.ScrollBar3, 11);
  EXPECT_EQ(form.ScrollBar2->Position(), 140);
  EXPECT_EQ(form.Edit1->Text(), " -14,0110000 eV");
}

TEST_F(InteractionTest, DraggingAThumbRunsTheSolverForEveryPositionPassed) {
  w.LeaveInfoPage();
  // Gives the drag a finer slider to reset, which accounts for the one extra run expected below.
  w.MoveSlider(*form.ScrollBar4, 5);
  w.TakeWork();
  const int before = form.ScrollBar3->Position();
  w.DragThumb(*form.ScrollBar3, 40);
  // The distance is read back from the slider, because how many positions a drag passes depends on
  // its geometry. A drag over 7 positions, for example, must give 7 + 1 = 8 runs.
  const int moved = form.ScrollBar3->Position() - before;
  // With a single position passed, a run for every position could not be told from one run for the
  // whole drag.
  ASSERT_GT(moved, 1);
  // The first change also resets ScrollBar4 (one more run), every further one runs once.
  EXPECT_EQ(w.TakeWork(), Work{.solverRuns = moved + 1});
  EXPECT_EQ(form.ScrollBar4->Position(), 0);
}

TEST_F(InteractionTest, AnLButtonShowsItsValueAndSolves) {
  w.LeaveInfoPage();
  w.Click(*form.RadioButton10);
  EXPECT_EQ(form.Edit2->Text(), " 3");
  EXPECT_EQ(form.State().AngularMomentumL, 3);
  w.Key(Qt::Key_Down);  // the arrow keys move through the group
  EXPECT_TRUE(form.RadioButton11->Checked());
  EXPECT_EQ(form.Edit2->Text(), " 4");
}

// Changing the unit has to solve again and then redraw the quantity on view. The heading Image2
// and the cleared RadialModeSelected show that it is still the density and not the radial
// probability.
TEST_F(InteractionTest, AUnitChangeInTheDensityViewPlotsTheDensityAgain) {
  w.LeaveInfoPage();
  w.Click(*form.Button12);
  w.TakeWork();
  w.Click(*form.RadioButton13);
  EXPECT_EQ(w.TakeWork(), (Work{.solverRuns = 1, .plots = 1}));
  EXPECT_TRUE(form.Image2->Visible());
  EXPECT_FALSE(form.Image4->Visible());
  EXPECT_FALSE(form.State().RadialModeSelected);
}

// What a view consists of: which panels, headings and buttons show and can be used.
std::vector<bool> ViewOf(TForm1& f) {
  // Both calls list the flags in the same order, so two views can be compared as vectors. A new
  // entry takes part in the comparison without further changes.
  return {f.Panel9->Visible(), f.Panel1->Visible(),   f.Panel6->Visible(),  f.Image2->Visible(),
          f.Image4->Visible(), f.Button1->Enabled(),  f.Button3->Enabled(), f.Button4->Visible(),
          f.Panel5->Visible(), f.Button18->Enabled(), f.Memo1->Visible(),   f.Button10->Visible()};
}

TEST_F(InteractionTest, Button1AndButton8LeaveTheSameState) {
  w.LeaveInfoPage();
  w.Click(*form.Button5);
  w.Click(*form.Button1);
  const std::vector<bool> afterButton1 = ViewOf(form);
  w.Click(*form.Button5);
  w.Click(*form.Button8);
  EXPECT_EQ(ViewOf(form), afterButton1);
  // Equal views could still both be wrong, so the state itself is checked as well: distribution
  // closed, and the buttons that depend on it disabled.
  EXPECT_FALSE(form.Panel9->Visible());
  EXPECT_FALSE(form.Button1->Enabled());
  EXPECT_FALSE(form.Button3->Enabled());
}

TEST_F(InteractionTest, ClosingTheOrbitalsEndsInTheRadialViewAtTheWidestZoomWithoutRendering) {
  w.LeaveInfoPage();
  w.Click(*form.Button12);  // density shown before the orbitals open
  w.Click(*form.Button3);
  w.Click(*form.RadioButton4);
  w.Click(*form.CheckBox2);
  w.Click(*form.RadioButton15);
  w.TakeWork();
  w.Click(*form.Button9);
  // The zoom goes back from 4 to the widest, which clears the surface once but renders nothing.
  // The table above expects no clearing for the same button, because there the zoom is at its
  // widest already.
  EXPECT_EQ(w.TakeWork(), (Work{.solverRuns = 1, .plots = 1, .clearings = 1}));
  EXPECT_TRUE(form.RadioButton1->Checked());
  EXPECT_EQ(form.State().ZoomFactor, 10);
  EXPECT_TRUE(form.State().RadialModeSelected);
  EXPECT_TRUE(form.Image4->Visible());
  EXPECT_FALSE(form.Panel1->Visible());
  // Opened again: widest zoom, default overlays, the unit as last chosen, an empty surface.
  w.Click(*form.Button3);
  EXPECT_TRUE(form.RadioButton1->Checked());
  // CheckBox2 was switched on before closing and is off again, whereas the axis unit chosen with
  // RadioButton15 survives.
  EXPECT_EQ((std::array{form.CheckBox1->Checked(), form.CheckBox2->Checked(), form.CheckBox3->Checked()}),
            (std::array{true, false, true}));
  EXPECT_TRUE(form.RadioButton15->Checked());
  EXPECT_FALSE(form.Button18->Enabled());
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 320, 320), ui::clWhite);
}

TEST_F(InteractionTest, AZoomBeforeAQuantityRendersTheLastDistributionsQuantity) {
  struct Case {
    ui::TButton* TForm1::*distribution;
    orbital::OrbitalQuantity quantity;
  };
  for (const Case c : {Case{&TForm1::Button12, orbital::OrbitalQuantity::Density},
                       Case{&TForm1::Button5, orbital::OrbitalQuantity::RadialProbability}}) {
    // A window of its own for each quantity, so the distribution just opened is the only source
    // from which the zoom can take its quantity.
    WindowDriver fresh;
    fresh.LeaveInfoPage();
    fresh.Click(*(fresh.form.*c.distribution));
    fresh.Click(*fresh.form.Button3);
    fresh.Click(*fresh.form.RadioButton6);
    EXPECT_EQ(fresh.TakeWork().renderings, 1);
    EXPECT_FALSE(fresh.form.Button18->Enabled());
    // The expected grey comes from a separate pixel-by-pixel computation on the form's state after
    // the zoom, so both the quantity and the zoom must be right for the pixel to match.
    const orbital::GreyPicture greys = orbital::ComputeGreysPixelByPixel(fresh.form.State(), c.quantity);
    const std::uint8_t grey = greys.At(330, 300);
    EXPECT_EQ(ColorAt(fresh.form.OrbitalRenderImage->Image(), 330, 300), ui::RGB(grey, grey, grey));
  }
}

TEST_F(InteractionTest, TheInfoPageAlwaysOpensAtItsTop) {
  // The click gives the scroll box the focus, so that the page keys scroll it.
  w.Click(*form.ScrollBox1);
  w.Key(Qt::Key_PageDown, 3);
  // If the page had not moved, finding it at 0 after reopening would prove nothing.
  ASSERT_GT(form.ScrollBox1->VertScrollPosition(), 0);
  w.LeaveInfoPage();
  w.Click(*form.Button6);
  EXPECT_TRUE(form.Panel6->Showing());
  EXPECT_EQ(form.ScrollBox1->VertScrollPosition(), 0);
}

TEST_F(InteractionTest, InstructionsShowAndHideWithTheirTwoButtons) {
  w.LeaveInfoPage();
  w.Click(*form.Button10);
  EXPECT_TRUE(form.Memo1->Showing());
  EXPECT_TRUE(form.Button11->Showing());
  EXPECT_FALSE(form.Button10->Visible());
  w.Click(*form.Button11);  // at the same place
  EXPECT_FALSE(form.Memo1->Visible());
  EXPECT_TRUE(form.Button10->Showing());
  EXPECT_FALSE(form.Button11->Visible());
}

TEST_F(InteractionTest, KeysNeverReachASliderCoveredByTheDistribution) {
  w.LeaveInfoPage();
  // The slider holds the focus when the distribution covers it, which is the situation in which
  // keys could still reach it.
  w.Focus(*form.ScrollBar2);
  w.Click(*form.Button5);
  w.TakeWork();
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End}) {
    w.Key(key);
    EXPECT_FALSE(form.ScrollBar2->Focused());
  }
  EXPECT_EQ(form.ScrollBar2->Position(), 140);
  EXPECT_EQ(w.TakeWork().solverRuns, 0);
}

TEST_F(InteractionTest, ACoarseChangeInTheDistributionViewDisablesOnlyTheOrbitalButton) {
  w.LeaveInfoPage();
  w.Click(*form.Button5);
  // Only the program itself can move the covered slider now.
  form.ScrollBar2->SetPosition(120);
  EXPECT_FALSE(form.Button3->Enabled());
  EXPECT_TRUE(form.Button1->Enabled());
  EXPECT_TRUE(form.Panel9->Visible());
  EXPECT_FALSE(form.Panel5->Visible());
  w.Click(*form.Button12);  // the next plot enables it again
  EXPECT_TRUE(form.Button3->Enabled());
}

// Closes without any distribution or orbital having been drawn, so the release must also cope with
// images that were never used.
TEST_F(InteractionTest, EndeReleasesTheImagesAndClosesAlsoBeforeAnyPlot) {
  w.LeaveInfoPage();
  w.Click(*form.Button2);
  EXPECT_FALSE(ui::WindowOf(form).isVisible());
  EXPECT_EQ(form.WaveImage, nullptr);
  EXPECT_EQ(form.DistributionImage, nullptr);
  EXPECT_EQ(form.OrbitalViewImage, nullptr);
  EXPECT_EQ(form.OrbitalRenderImage, nullptr);
}

// Closing through the window system hides the window but does not release the images, unlike
// Button2 in the test before.
TEST_F(InteractionTest, TheWindowSystemsCloseKeepsTheImages) {
  ui::WindowOf(form).close();
  EXPECT_FALSE(ui::WindowOf(form).isVisible());
  EXPECT_NE(form.WaveImage, nullptr);
  EXPECT_NE(form.OrbitalRenderImage, nullptr);
}

TEST_F(InteractionTest, AClickQueuedDuringARenderingIsHandledInsideItAndThePictureStaysWhole) {
  w.LeaveInfoPage();
  w.Click(*form.Button5);
  w.Click(*form.Button3);
  w.TakeWork();
  // A second zoom and then the density, clicked while the radial rendering is on its way.
  ASSERT_TRUE(w.QueueClickAt(w.CentreOf(*form.RadioButton4)));
  ASSERT_TRUE(w.QueueClickAt(w.CentreOf(*form.SpeedButton1)));
  w.Click(*form.SpeedButton2);
  const Work work = w.TakeWork();
  EXPECT_EQ(work.renderings, 3);
  EXPECT_EQ(work.compositions, 3);
  // The outer handler rendered last: the radial probability at the zoom chosen meanwhile, with
  // its own heading.
  EXPECT_TRUE(form.State().RadialModeSelected);
  EXPECT_EQ(form.State().ZoomFactor, 4);
  const orbital::GreyPicture greys =
      orbital::ComputeGreysPixelByPixel(form.State(), orbital::OrbitalQuantity::RadialProbability);
  for (const auto& [x, y] : {std::pair{320, 320}, std::pair{400, 500}, std::pair{200, 100}}) {
    const std::uint8_t grey = greys.At(x, y);
    // Pixels marked kNotPainted have no grey of their own to compare, so they are passed over.
    if (grey != orbital::kNotPainted) {
      EXPECT_EQ(ColorAt(form.OrbitalRenderImage->Image(), x, y), ui::RGB(grey, grey, grey)) << x << "," << y;
    }
  }
  // Compares the strip 436 pixels wide and 31 high at the top left with the picture of Image7,
  // which shows that the heading was not left over from the density drawn in between.
  EXPECT_EQ(Cropped(form.OrbitalViewImage->Image(), 0, 0, 436, 31), Cropped(form.Image7->Picture(), 0, 0, 436, 31));
}

}  // namespace
