// Objects of one size lie side by side, in the order in which they were made, which is the order in which a frame
// steps them. Against the general heap, that nearly halves the cost of a marching unit. The small arrays of scene
// objects come from the same slabs, which spare them the heap's header and rounding. A slab begins on a cache line, so
// that where an object's size is a multiple of a line, each of them lies on the lines alike, and the fields that a
// frame reads together stay on as few lines in every one as in the class.
//
// The slabs are cut from runs of 2 MiB that start on a boundary of as much, which the system may back with one large
// page each: a frame over 15,000 units reads a few lines in each of some 4,000 small pages, more than the processor
// keeps the translations of, and a crowd of large pages needs a few dozen.
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/lasting.h"
#include "engine/base/sanitizer.h"
#include "engine/base/vacancies.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

// The sanitizer must see each object come and go.
constexpr size_t kLargestPooled = kCheckedMemory ? 0 : 1024;
constexpr size_t kSlabBytes = size_t{32} * 1024;
constexpr size_t kRunBytes = size_t{2} * 1024 * 1024;
static_assert(kRunBytes % kSlabBytes == 0);

/// The slabs of all sizes, cut in turn from runs that are kept for good.
class Runs {
 public:
  std::byte* TakeSlab() {
    if (m_left == 0) {
      m_next = m_runs.emplace_back(MapRun());
      m_left = kRunBytes;
    }
    m_left -= kSlabBytes;
    m_taken += kSlabBytes;
    return std::exchange(m_next, m_next + kSlabBytes);
  }

  size_t Taken() const { return m_taken; }

 private:
  /// Maps twice the run and gives back what lies outside the boundary.
  static std::byte* MapRun() {
    void* const mapped = mmap(nullptr, 2 * kRunBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t run = (start + kRunBytes - 1) & ~(kRunBytes - 1);
    if (run > start) munmap(mapped, run - start);
    if (const uintptr_t end = run + kRunBytes; end < start + 2 * kRunBytes) {
      munmap(reinterpret_cast<void*>(end), start + 2 * kRunBytes - end);
    }
    auto* const place = reinterpret_cast<std::byte*>(run);
    madvise(place, kRunBytes, MADV_HUGEPAGE);  // Only a hint: small pages serve as well, if more slowly.
    return place;
  }

  std::byte* m_next = nullptr;
  size_t m_left = 0;
  size_t m_taken = 0;
  std::vector<std::byte*> m_runs;
};

/// Places of one size. Its slabs stay its own. A vacant place is taken lowest first, in the order in which the slabs
/// were taken, so that objects made after others have gone still lie in the order in which they were made: taken last
/// gone first, a crowd made again in the places of one that went lay backwards, and a frame stepped it a quarter more
/// slowly.
class Pool {
 public:
  void* Take(size_t size) {
    const size_t per_slab = kSlabBytes / size;
    if (!m_vacant.Empty()) {
      const size_t place = m_vacant.TakeLowest();
      return m_slabs[place / per_slab] + place % per_slab * size;
    }
    if (m_left < size) {
      m_next = Lasting<Runs>().TakeSlab();
      m_left = kSlabBytes;
      m_numbers.emplace(reinterpret_cast<uintptr_t>(m_next), m_slabs.size());
      m_slabs.push_back(m_next);
    }
    m_left -= size;
    return std::exchange(m_next, m_next + size);
  }

  /// Where there is no memory left to note the place in, it stays unused rather than end the program.
  void Give(void* place, size_t size) noexcept {
    // Slabs lie on boundaries of their own size, as the runs they are cut from lie on larger ones.
    const auto at = reinterpret_cast<uintptr_t>(place);
    const uintptr_t slab = at & ~(kSlabBytes - 1);
    try {
      m_vacant.Add(m_numbers.at(slab) * (kSlabBytes / size) + (at - slab) / size);
    } catch (const std::bad_alloc&) {
      return;
    }
  }

 private:
  std::vector<std::byte*> m_slabs;                  // in the order taken
  std::unordered_map<uintptr_t, size_t> m_numbers;  // of each slab in that order
  Vacancies m_vacant;
  std::byte* m_next = nullptr;
  size_t m_left = 0;
};

Pool& PoolOf(size_t size) {
  struct Pools : std::array<Pool, kLargestPooled / alignof(Object) + 1> {};
  return Lasting<Pools>()[size / alignof(Object)];
}

}  // namespace

void* TakeSlabBytes(size_t size) { return size > kLargestPooled ? ::operator new(size) : PoolOf(size).Take(size); }

void GiveSlabBytes(void* place, size_t size) {
  if (size > kLargestPooled) return ::operator delete(place);
  PoolOf(size).Give(place, size);
}

size_t SlabBytes() { return Lasting<Runs>().Taken(); }

void* Object::operator new(size_t size) { return TakeSlabBytes(size); }

void Object::operator delete(void* place, size_t size) { GiveSlabBytes(place, size); }

}  // namespace Engine
