// Idle work in slices and the pauses of long answers, with a stand-in for the page.
#include "platform/rtl/cooperative_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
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

// The pauses `calls` make, from a run of them that ended within one slice of its start; nothing
// when no run did (a machine too busy). `before` runs first, untimed, each time.
template <class Before, class Calls>
std::optional<int> PausesWithinOneSlice(Before before, Calls calls) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    before();
    pauses = 0;
    const auto start = std::chrono::steady_clock::now();
    calls();
    if (std::chrono::steady_clock::now() - start < kSlice) return pauses;
  }
  return std::nullopt;
}

TEST_F(PageStandIn, NoPauseComesBeforeTheSliceIsUsed) {
  const auto nothing = [] {};
  const auto answerBegins = [] {
    NoteAnswerBegins();
    PauseIfDue();
    PauseIfDue();
  };
  const std::optional<int> fromTheStart = PausesWithinOneSlice(nothing, answerBegins);
  // After a pause the slice is counted again from it: the due pause comes, the next call returns.
  const auto sliceUsed = [] {
    NoteAnswerBegins();
    std::this_thread::sleep_for(kSlice);
  };
  const auto twoCalls = [] {
    PauseIfDue();
    PauseIfDue();
  };
  const std::optional<int> afterAPause = PausesWithinOneSlice(sliceUsed, twoCalls);
  if (!fromTheStart || !afterAPause) GTEST_SKIP() << "the machine never ran the calls within one slice";
  EXPECT_EQ(*fromTheStart, 0);
  EXPECT_EQ(*afterAPause, 1);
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
