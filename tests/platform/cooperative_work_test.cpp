// Idle work in slices and the pauses of long answers, with a stand-in for the page.
#include "platform/rtl/cooperative_work.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace rtl {
namespace {

int idleWanted = 0;
int pauses = 0;

// The page's side, for the test's duration.
class PageStandIn : public ::testing::Test {
 protected:
  PageStandIn() {
    idleWanted = 0;
    pauses = 0;
    SetCooperationHooks({[] { ++idleWanted; }, [] { ++pauses; }});
  }
  ~PageStandIn() override { SetCooperationHooks({}); }
};

TEST_F(PageStandIn, SlicesRunOneAtATimeOldestTaskFirstUntilEachIsDone) {
  std::string log;
  int firstLeft = 2;
  IdleTask first([&] {
    log += 'a';
    return --firstLeft > 0;
  });
  IdleTask second([&] {
    log += 'b';
    return false;
  });
  EXPECT_EQ(idleWanted, 2);  // the page hears of each task
  EXPECT_TRUE(RunIdleSlice());
  EXPECT_TRUE(RunIdleSlice());
  EXPECT_FALSE(RunIdleSlice());
  EXPECT_FALSE(RunIdleSlice());
  EXPECT_EQ(log, "aab");
}

TEST_F(PageStandIn, ATaskThatGoesTakesItsSlicesWithIt) {
  int slices = 0;
  {
    IdleTask task([&] {
      ++slices;
      return true;
    });
  }
  EXPECT_FALSE(RunIdleSlice());
  EXPECT_EQ(slices, 0);
}

TEST_F(PageStandIn, ALongAnswerPausesOnceItsSliceIsUsed) {
  NoteAnswerBegins();
  std::this_thread::sleep_for(kSlice);
  PauseIfDue();
  EXPECT_EQ(pauses, 1);
}

TEST(CooperativeWorkTest, WithoutAPageNothingPausesAndSlicesRunWhenAsked) {
  int slices = 0;
  IdleTask task([&] {
    ++slices;
    return false;
  });
  NoteAnswerBegins();
  std::this_thread::sleep_for(kSlice);
  PauseIfDue();  // no hook: returns at once
  EXPECT_EQ(slices, 0);
  EXPECT_FALSE(RunIdleSlice());  // a platform that has idle time runs it
  EXPECT_EQ(slices, 1);
}

}  // namespace
}  // namespace rtl
