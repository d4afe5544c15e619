#include "cooperative_work.h"

#include <algorithm>
#include <vector>

#ifdef VELMORAT_PAUSES_FOR_PAGE
#include <emscripten.h>
#endif

namespace rtl {

namespace {

CooperationHooks hooks;
std::chrono::steady_clock::time_point pageRan;  // when the page last had its thread

// The tasks with work left, oldest first.
std::vector<IdleTask*>& Waiting() {
  static std::vector<IdleTask*> tasks;
  return tasks;
}

}  // namespace

IdleTask::IdleTask(std::function<bool()> slice) : slice_(std::move(slice)) {
  Waiting().push_back(this);
  if (hooks.wantIdle != nullptr) hooks.wantIdle();
}

IdleTask::~IdleTask() { std::erase(Waiting(), this); }

bool RunIdleSlice() {
  std::vector<IdleTask*>& tasks = Waiting();
  if (!tasks.empty()) {
    IdleTask* task = tasks.front();
    if (!task->slice_()) std::erase(tasks, task);
  }
  return !tasks.empty();
}

void NoteAnswerBegins() { pageRan = std::chrono::steady_clock::now(); }

// The page gets the thread: the answer goes on in a later task of the page (the browser's build).
void YieldToPage() {
#ifdef VELMORAT_PAUSES_FOR_PAGE
  emscripten_sleep(0);
#endif
}

void PauseIfDue() {
  if (hooks.pause == nullptr) return;
  if (std::chrono::steady_clock::now() - pageRan < kSlice) return;
  hooks.pause();
  YieldToPage();
  pageRan = std::chrono::steady_clock::now();
}

void SetCooperationHooks(CooperationHooks newHooks) {
  hooks = newHooks;
  if (hooks.wantIdle != nullptr && !Waiting().empty()) hooks.wantIdle();
}

}  // namespace rtl
