#pragma once

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "platform/rtl/threads.h"

namespace orbital {

// Runs rowWork(first, last) over [begin, end) split into one band of rows per processor core,
// the calling thread taking the first band, and returns when all are done.
inline void ForEachRowBand(int begin, int end, const std::function<void(int first, int last)>& rowWork) {
  const int rows = std::max(0, end - begin);
  const int bands = std::clamp(rtl::UsableCores(), 1, std::max(1, rows));
  std::vector<std::thread> helpers;
  helpers.reserve(bands - 1);
  struct JoinAll {  // also when the calling thread's band throws
    std::vector<std::thread>& threads;
    ~JoinAll() {
      for (std::thread& thread : threads) thread.join();
    }
  } joinAll{helpers};
  auto bandStart = [&](int band) { return begin + static_cast<int>(static_cast<long>(rows) * band / bands); };
  for (int band = 1; band < bands; ++band)
    helpers.emplace_back(rowWork, bandStart(band), bandStart(band + 1));
  rowWork(bandStart(0), bandStart(1));
}

}  // namespace orbital
