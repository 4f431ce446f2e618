#pragma once
// Counts heap allocations in a benchmark program by replacing the global
// allocation functions (malloc underneath). Include it in exactly one file of
// the program, then read AllocationCount() around the code measured.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench

// malloc-backed, so free() is the matching release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
