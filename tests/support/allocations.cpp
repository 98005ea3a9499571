// Replaces the global allocation functions, to count their calls.
#include <cstdlib>
#include <new>

#include "engine/base/function_ref.h"

namespace {

// One count per thread, so the work of other threads does not disturb a measurement.
thread_local size_t g_allocations = 0;

}  // namespace

// `malloc(0)` may answer null, which would look like exhausted memory, so an empty request takes
// one byte.
void* operator new(size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace Testing {

// The count is never reset, only compared, so measurements can be nested.
size_t AllocationsIn(Engine::FunctionRef<void()> action) {
  const size_t before = g_allocations;
  action();
  return g_allocations - before;
}

}  // namespace Testing
