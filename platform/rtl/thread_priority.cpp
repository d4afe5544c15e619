#include "thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace rtl {

void LowerCurrentThreadPriority() {
  // On Linux the nice value belongs to each thread; a failure just leaves the priority as it was.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  [[maybe_unused]] const int ignored = setpriority(PRIO_PROCESS, thread, 19);
}

}  // namespace rtl
