// A program that loses memory of its own, run with the leak suppressions of the real program's runs:
// LeakSanitizer must still report it, so the suppressions hide only the system libraries' leaks.
#include <cstdio>
#include <cstring>

namespace {

// Not inlined, so that the report names it.
[[gnu::noinline]] char* LeakOfOurOwn() {
  char* kept = new char[128];
  std::strcpy(kept, "Velmorat");
  return kept;
}

}  // namespace

int main() {
  char* volatile lost = LeakOfOurOwn();
  std::puts(lost);
  lost = nullptr;
  return 0;
}
