// The page's side of the program's cooperative work (rtl/cooperative_work.h): idle slices while
// the page waits for input, and pauses inside long answers that let it paint and take input.
#include <emscripten.h>

#include "cooperation.h"
#include "dom_bridge.h"
#include "platform/rtl/cooperative_work.h"
#include "repaint.h"

namespace ui {

namespace {

void WantIdle() { vd_request_idle(); }

// What is drawn so far is shown before the answer pauses (rtl::PauseIfDue hands the thread to the
// page); the rest of the answer goes on in a later task of the page.
void Pause() { FlushRepaints(); }

}  // namespace

void CooperateWithPage() { rtl::SetCooperationHooks({WantIdle, Pause}); }

}  // namespace ui

extern "C" EMSCRIPTEN_KEEPALIVE int velmorat_idle() { return rtl::RunIdleSlice() ? 1 : 0; }
