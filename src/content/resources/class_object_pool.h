// A stack of plain objects that are kept for reuse.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace Tolvane {

/// Each object and its counts are one block from the object slabs, which add no header, since there may be tens of
/// thousands. Main thread only, as the slabs are, and that goes for the last release of an object too. `T`'s size is
/// a multiple of 8.
template <class T>
class ClassObjectPool {
 public:
  explicit ClassObjectPool(int32_t maxcount) : maxCount(maxcount) {
    for (int32_t i = 0; i < maxcount; ++i) pool.push_back(Make());
  }

  /// The object recycled last, or a new one when there is none.
  std::shared_ptr<T> Spawn() {
    if (pool.empty()) {
      ++maxCount;
      return Make();
    }
    std::shared_ptr<T> object = std::move(pool.back());
    pool.pop_back();
    return object;
  }

  /// Takes the object as it is. False for null.
  bool Recycle(std::shared_ptr<T> obj) {
    if (!obj) return false;
    pool.push_back(std::move(obj));
    return true;
  }

  int32_t maxCount;  // objects made so far

 private:
  static std::shared_ptr<T> Make() { return std::allocate_shared<T>(Engine::SlabAllocator<T>()); }

  std::vector<std::shared_ptr<T>> pool;
};

}  // namespace Tolvane
