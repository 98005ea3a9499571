// Objects of one size lie side by side, in the order in which they were made, which is the order in which a frame
// steps them. Against the general heap, that nearly halves the cost of a marching unit. The small arrays of scene
// objects come from the same slabs, which spare them the heap's header and rounding. A slab begins on a cache line, so
// that where an object's size is a multiple of a line, each of them lies on the lines alike, and the fields that a
// frame reads together stay on as few lines in every one as in the class.
#include <array>
#include <new>
#include <utility>
#include <vector>

#include "engine/base/lasting.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr size_t kLargestPooled = 0;  // The sanitizer must see each object come and go.
#else
constexpr size_t kLargestPooled = 1024;
#endif
constexpr size_t kSlabBytes = size_t{32} * 1024;
constexpr std::align_val_t kCacheLine{64};

/// Places of one size. It keeps its slabs for good.
class Pool {
 public:
  void* Take(size_t size) {
    if (m_vacant) return std::exchange(m_vacant, m_vacant->next);
    if (m_left < size) {
      m_next = m_slabs.emplace_back(static_cast<std::byte*>(::operator new(kSlabBytes, kCacheLine)));
      m_left = kSlabBytes;
    }
    m_left -= size;
    return std::exchange(m_next, m_next + size);
  }

  void Give(void* place) { m_vacant = new (place) Vacancy{m_vacant}; }

 private:
  struct Vacancy {
    Vacancy* next;
  };

  Vacancy* m_vacant = nullptr;
  std::byte* m_next = nullptr;
  size_t m_left = 0;
  std::vector<std::byte*> m_slabs;
};

Pool& PoolOf(size_t size) {
  struct Pools : std::array<Pool, kLargestPooled / alignof(Object) + 1> {};
  return Lasting<Pools>()[size / alignof(Object)];
}

}  // namespace

void* TakeSlabBytes(size_t size) { return size > kLargestPooled ? ::operator new(size) : PoolOf(size).Take(size); }

void GiveSlabBytes(void* place, size_t size) {
  if (size > kLargestPooled) return ::operator delete(place);
  PoolOf(size).Give(place);
}

void* Object::operator new(size_t size) { return TakeSlabBytes(size); }

void Object::operator delete(void* place, size_t size) { GiveSlabBytes(place, size); }

}  // namespace Engine
