#pragma once

#include <QTest>
#include <chrono>

// How long a test waits for something the event loop brings about before it counts as never.
inline constexpr std::chrono::milliseconds kEventuallyTimeout{5000};

// Lets the event loop run until `condition` holds or the time-out passes; whether it held. The
// caller asserts on the answer (QtTest's QTRY_ macros report only to QtTest's own logger, which
// GoogleTest programs do not run).
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition, std::chrono::milliseconds timeout = kEventuallyTimeout) {
  return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}
