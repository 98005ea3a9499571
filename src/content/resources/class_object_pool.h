// A stack of plain objects that are kept for reuse.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tolvane {

template <class T>
class ClassObjectPool {
 public:
  explicit ClassObjectPool(int32_t maxcount) : maxCount(maxcount) {
    for (int32_t i = 0; i < maxcount; ++i) pool.push_back(std::make_shared<T>());
  }

  /// The object recycled last, or a new one when there is none.
  std::shared_ptr<T> Spawn() {
    if (pool.empty()) {
      ++maxCount;
      return std::make_shared<T>();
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
  std::vector<std::shared_ptr<T>> pool;
};

}  // namespace Tolvane
