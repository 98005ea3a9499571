// Where recycled instances wait, by asset path, to be used again or destroyed.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "content/runtime/updater.h"
#include "engine/base/ordered_map.h"

namespace Tolvane {

class ResourceItem;

class GameObjectPool : public Engine::Behaviour {
 public:
  /// Right after the driver: any earlier it would find the previous frame's budget spent, and never destroy anything.
  static constexpr int kStepOrder = Ostrel::Updater::kStepOrder + 1;

  static void Describe(Engine::Type<GameObjectPool>& type);
  /// Makes a pool on a persistent object.
  static Engine::Ref<GameObjectPool> Init();

  void AddToPool(ResourceItem& item);
  /// The handle of that path that was parked first and still has its instance, now active at the root; or null.
  std::shared_ptr<ResourceItem> GetInPool(const std::string& path);
  void RemoveItemInPool(ResourceItem& item);

  /// Queues every parked handle for destruction.
  void DestroyByJumpScene();

  void Update() override;

 private:
  using Handles = std::deque<std::shared_ptr<ResourceItem>>;

  static constexpr double destroyIntervalTime = 20;
  static constexpr double destroyTime = 10;

  void InitPool();
  void DestroyByTime();
  /// Replaces the queue, so whatever waited in it and is not picked again stays parked.
  void QueueForDestruction(Engine::FunctionRef<bool(const ResourceItem&)> pick);
  void DestroyItemsByBusy();

  Engine::Ref<Engine::Transform> _pool;
  Engine::OrderedMap<std::string, Handles> _cache;
  double _currDestroyTime = 0;
  bool _isDestroyIng = false;  // while a strategy collects, another one is refused
  /// A handle that is taken out of the pool stays listed, with its mark cleared.
  Handles destroyItems;
};

}  // namespace Tolvane
