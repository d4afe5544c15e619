// A run allocates nothing: the arrays live in the record and the points go straight to the sink.
#include <gtest/gtest.h>

#include "counting_allocator.h"
#include "solver_run.h"

namespace solver {
namespace {

class CountingSink final : public WaveCurveSink {
 public:
  void CurveStart(std::int32_t, std::int32_t) override { points = 1; }
  void CurvePoint(std::int32_t, std::int32_t) override { ++points; }
  int points = 0;
};

TEST(IntegrateRadialEquationTest, AllocatesNothing) {
  auto state = FreshState();
  UpdateEnergy(*state, {5, 0, 0, 0}, ',');
  state->AngularMomentumL = 4;
  CountingSink sink;
  const long before = Allocations();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  IntegrateRadialEquation(*state, ScaleSetFor(4), sink, 5);
  EXPECT_EQ(Allocations(), before);
  EXPECT_EQ(sink.points, 863);
}

}  // namespace
}  // namespace solver
