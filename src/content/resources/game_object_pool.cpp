/*
 * Parks recycled instances under an inactive object, by asset path, and destroys them in two
 * stages. A strategy, either the timed sweep or a scene jump, marks parked handles and lists them;
 * Update then works through that list for as long as the frame has time left. m_parked says that a
 * handle is in the cache, and m_queuedForDestruction that its place in the list still counts. A
 * handle that is reused in between loses both marks, so its leftover list entry is passed over.
 */
#include "content/resources/game_object_pool.h"

#include <algorithm>
#include <utility>

#include "content/resources/assets_util.h"
#include "content/resources/object_pool_item.h"
#include "engine/reflect/type.h"

namespace Tolvane {

using Engine::GameObject;
using Engine::Ref;

void GameObjectPool::Describe(Engine::Type<GameObjectPool>& type) {
  type.Static("Init", &Init)
      .Method("AddToPool", &GameObjectPool::AddToPool)
      .Method("GetInPool", &GameObjectPool::GetInPool)
      .Method("DestroyByJumpScene", &GameObjectPool::DestroyByJumpScene);
}

Ref<GameObjectPool> GameObjectPool::Init() {
  const Ref<GameObject> object = GameObject::Create("GameObjectPool");
  Engine::DontDestroyOnLoad(object);
  const Ref<GameObjectPool> pool = object->GetOrAddComponent<GameObjectPool>();
  pool->InitPool();
  return pool;
}

void GameObjectPool::InitPool() {
  _currDestroyTime = Engine::Time::Real() + destroyIntervalTime;
  const Ref<GameObject> shelf = GameObject::Create("Pool", GetTransform());
  shelf->SetActive(false);
  _pool = shelf->GetTransform();
}

void GameObjectPool::AddToPool(ResourceItem& item) {
  if (item.assetName.empty()) {
    Engine::Log::Error("放入资源缓存吃的资源assetName有错误");
    return;
  }
  // A second entry for the same handle would let two requesters get one instance.
  if (item.m_parked) return;
  item.addToPoolTime = Engine::Time::Real();
  if (const auto timer = item.GetObjctPoolAutoDespawn()) {
    AssetsUtil::Log("清理自动回收脚本的定时器:{0}", {item.assetName});
    timer->Clear();
  }
  // Each of these runs the instance's own code, which may destroy it.
  item.CallOnDespawn();
  if (item.GO) item.GO->SetActive(false);
  if (item.GO) item.GO->GetTransform().SetParent(_pool);
  // A handle whose instance died on the way is parked all the same: GetInPool passes over it, and
  // a later strategy can still clear it.
  item.m_parked = true;
  _cache.GetOrAdd(item.assetName).push_back(Engine::Share(item));
}

std::shared_ptr<ResourceItem> GameObjectPool::GetInPool(const std::string& path) {
  Handles* parked = _cache.Find(path);
  if (!parked) return nullptr;
  const auto found = std::ranges::find_if(*parked, [](const auto& item) { return item->m_parked && item->GO; });
  if (found == parked->end()) return nullptr;
  std::shared_ptr<ResourceItem> item = std::move(*found);
  parked->erase(found);
  // destroyItems may still list this handle; without its mark, DestroyItemsByBusy drops the entry
  // instead of destroying an instance that is in use.
  item->m_parked = item->m_queuedForDestruction = false;
  item->ResetGameObject();
  return item;
}

// Finds the deque by assetName, so it has to run before Clear empties that name.
void GameObjectPool::RemoveItemInPool(ResourceItem& item) {
  if (!item.m_parked) return;
  item.m_parked = item.m_queuedForDestruction = false;
  Handles* parked = _cache.Find(item.assetName);
  if (!parked) return;
  const auto found = std::ranges::find_if(*parked, [&](const auto& other) { return other.get() == &item; });
  if (found != parked->end()) parked->erase(found);
}

void GameObjectPool::Update() {
  if (const double now = Engine::Time::Real(); now >= _currDestroyTime) {
    // Counted from now, not from the missed date, so a long stall is followed by one sweep and not
    // by several.
    _currDestroyTime = now + destroyIntervalTime;
    DestroyByTime();
  }
  DestroyItemsByBusy();
}

void GameObjectPool::DestroyByTime() {
  const double now = Engine::Time::Real();
  // With a sweep each 20 seconds and a minimum wait of 10, an instance parked 12 seconds before a
  // sweep is picked, while one parked 5 seconds before it waits for the next, at 25 seconds. Modes
  // other than Norm are left for the scene jump.
  QueueForDestruction([now](const ResourceItem& item) {
    return item.EmDestroy() == EM_Destroy::Norm && now - item.addToPoolTime >= destroyTime;
  });
  AssetsUtil::Log("时间销毁策略执行 回收频率:{0} 销毁资源个数:{1}", {destroyIntervalTime, destroyItems.size()});
}

void GameObjectPool::DestroyByJumpScene() {
  QueueForDestruction([](const ResourceItem&) { return true; });
  AssetsUtil::Log("跳场景销毁策略执行 销毁资源个数:{0}", {destroyItems.size()});
}

void GameObjectPool::QueueForDestruction(Engine::FunctionRef<bool(const ResourceItem&)> pick) {
  if (std::exchange(_isDestroyIng, true)) return;
  destroyItems.clear();
  for (const auto& [path, parked] : _cache) {
    for (const auto& item : parked) {
      item->m_queuedForDestruction = item->m_parked && pick(*item);
      if (item->m_queuedForDestruction) destroyItems.push_back(item);
    }
  }
  _isDestroyIng = false;
}

void GameObjectPool::DestroyItemsByBusy() {
  while (!destroyItems.empty()) {
    if (Ostrel::Updater::busy()) {
      AssetsUtil::Log("满帧了 下帧继续销毁", {});
      return;
    }
    // The local pointer keeps the handle alive once RemoveItemInPool has dropped the cache's own.
    const std::shared_ptr<ResourceItem> item = std::move(destroyItems.front());
    destroyItems.pop_front();
    if (!item->m_queuedForDestruction) continue;
    RemoveItemInPool(*item);
    item->Clear();
    // Comes after Clear, because the stack takes a handle as it is and the next load expects a
    // blank one.
    AssetsUtil::RecycleToClassObjectPool(item.get());
  }
}

}  // namespace Tolvane
