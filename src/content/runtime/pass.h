// The shape that all of the driver's passes share: walk a list within the frame's budget and take out what is ready.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "content/runtime/updater.h"
#include "engine/base/log.h"

namespace Ostrel {

enum class Budget { Respect, Ignore };

/// Takes every item that `ready` accepts off the list and hands it to `take`, whose failure is logged. Both may append
/// to the list, and the pass reaches what they append. False when the budget ran out first.
template <class T, class Ready, class Take>
bool RunPass(std::deque<std::shared_ptr<T>>& list, Ready ready, Take take, Budget budget = Budget::Respect) {
  for (size_t index = 0; index < list.size();) {
    if (budget == Budget::Respect && Updater::busy()) return false;
    const std::shared_ptr<T> item = list[index];
    if (!ready(*item)) {
      ++index;
      continue;
    }
    list.erase(list.begin() + static_cast<ptrdiff_t>(index));
    Engine::Guarded([&] { take(*item); });
  }
  return true;
}

/// Advances a loadable or an operation. One that throws would throw again in every frame, so it ends with that error.
template <class T>
bool UpdateUntilDone(T& item) {
  try {
    item.Update();
  } catch (const std::exception& failure) {
    item.Finish(failure.what());
  }
  return item.isDone();
}

/// The unload pass of loadables that are never requested twice.
template <class T>
void UnloadDone(std::deque<std::shared_ptr<T>>& unused) {
  RunPass(
      unused, [](T& item) { return item.isDone(); }, [](T& item) { item.Unload(); });
}

/// The unload pass of cached loadables, which may have been requested again since their release.
template <class T, class Cache, class Key>
void UnloadUnreferenced(std::deque<std::shared_ptr<T>>& unused, Cache& cache, Key key,
                        Budget budget = Budget::Respect) {
  const auto unload = [&](T& item) {
    if (!item.reference.unused()) return;
    // A second, stale entry in `unused` must not evict a newer object of the same name.
    const auto cached = cache.find(std::invoke(key, item));
    if (cached != cache.end() && cached->second.get() == &item) cache.erase(cached);
    item.Unload();
  };
  RunPass(
      unused, [](T& item) { return item.isDone(); }, unload, budget);
}

}  // namespace Ostrel
