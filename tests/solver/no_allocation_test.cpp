// A run allocates nothing: the arrays live in the record and the points go straight to the sink.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "solver_run.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  const long before = allocations.load();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  IntegrateRadialEquation(*state, ScaleSetFor(4), sink, 5);
  EXPECT_EQ(allocations.load(), before);
  EXPECT_EQ(sink.points, 863);
}

}  // namespace
}  // namespace solver
