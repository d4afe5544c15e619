#pragma once

#include <algorithm>
#include <thread>

namespace rtl {

// Whether this build can start threads: not in WebAssembly built without shared memory, where the
// work runs on the calling thread instead.
constexpr bool kThreadsAvailable =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    false;
#else
    true;
#endif

// The number of threads worth computing on at once: the processor cores, or 1 without threads.
inline int UsableCores() {
  if constexpr (!kThreadsAvailable) return 1;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace rtl
