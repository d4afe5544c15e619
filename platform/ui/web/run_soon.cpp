// Answers of the program's own (ui::RunSoon): queued here, each run by the page in a later task of
// its own (vd_request_soon), handed over as an event is, so that one that pauses (Asyncify) is
// waited for like any answer.
#include <emscripten.h>

#include <deque>
#include <functional>
#include <utility>

#include "dom_bridge.h"
#include "platform/rtl/cooperative_work.h"
#include "platform/ui/application.h"
#include "repaint.h"

namespace ui {

namespace {

std::deque<std::function<void()>>& Queued() {
  static std::deque<std::function<void()>> queued;
  return queued;
}

}  // namespace

void RunSoon(std::function<void()> task) {
  if (!task) return;
  Queued().push_back(std::move(task));
  vd_request_soon();
}

}  // namespace ui

// The page's call for the oldest task queued: 1 when one ran, 0 when none was left.
extern "C" EMSCRIPTEN_KEEPALIVE int velmorat_soon() {
  std::deque<std::function<void()>>& queued = ui::Queued();
  if (queued.empty()) return 0;
  rtl::NoteAnswerBegins();
  const std::function<void()> task = std::move(queued.front());
  queued.pop_front();
  if (!queued.empty()) vd_request_soon();
  task();
  ui::FlushRepaints();
  return 1;
}
