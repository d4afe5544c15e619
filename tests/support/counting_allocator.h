#pragma once

// Replaces the global operator new and delete of the test program with ones that count the
// allocations, so a test can show that some work allocates nothing. Include it in one source file
// of a test program only: a program has one operator new.
#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_allocator {
inline std::atomic<long> allocations{0};
}  // namespace counting_allocator

// The number of allocations made so far.
inline long Allocations() { return counting_allocator::allocations.load(); }

void* operator new(std::size_t size) {
  ++counting_allocator::allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
