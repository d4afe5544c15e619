#include "thread_priority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace rtl {

void LowerCurrentThreadPriority() {
#if defined(__linux__)
  // On Linux the nice value belongs to each thread; a failure just leaves the priority as it was.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  [[maybe_unused]] const int ignored = setpriority(PRIO_PROCESS, thread, 19);
#endif
}

}  // namespace rtl
