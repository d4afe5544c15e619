#pragma once

namespace rtl {

// Gives the calling thread (and the threads it starts later) the lowest scheduling priority, so
// that work done ahead of need never slows down the work the user waits for.
void LowerCurrentThreadPriority();

}  // namespace rtl
