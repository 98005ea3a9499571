/*
 * Hands out handles for loaded assets and takes them back, for C++ callers and for scripts. Asset
 * loads, scenes aside, pass through `CreateResourceItem`, which reuses a parked instance or spawns
 * a handle, gives it a new guid and enters it in `_useCache`. `RecycleItem` removes it there and
 * either parks it with its instance or clears it for reuse. All of this shares one `Manager`, and
 * `Init` must run before the first load.
 */
#include "content/resources/assets_util.h"

#include <unordered_map>

#include "content/loadables/scene.h"
#include "content/resources/class_object_pool.h"
#include "content/resources/game_object_pool.h"
#include "content/resources/object_pool_item.h"
#include "content/runtime/logger.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace Tolvane {
namespace {

using Engine::GameObject;
using Engine::TypeOf;

constexpr int32_t kReadyHandles = 500;
constexpr int32_t kMostPreloads = 100000;

/// There is a node for each live handle, so the nodes come from the object slabs, which add no header.
template <class Key>
using HandleIndex = std::unordered_map<Key, AssetsUtil::Handle, std::hash<Key>, std::equal_to<Key>,
                                       Engine::SlabAllocator<std::pair<const Key, AssetsUtil::Handle>>>;

// `_useCache` holds the handles in use, by guid. `by_instance` also holds parked ones, so finding
// a handle there does not show that it is in use.
struct Manager {
  bool _isInit = false;
  // The last guid given out. The first is 1, so `CreateGUID` does not hand out 0.
  int64_t _guid = 0;
  Engine::Ref<GameObjectPool> _pool;
  HandleIndex<int64_t> _useCache;
  ClassObjectPool<ResourceItem> _items{kReadyHandles};
  /// Every handle that has an instance, the parked ones too, so that going in and out of the pool costs it nothing.
  HandleIndex<int32_t> by_instance;
  Engine::Event<void()> jump_scene;
};

Manager& State() { return Engine::Lasting<Manager>(); }

/// A script's routine is a function that answers true for as long as it wants another frame.
Engine::Routine RunEachFrame(Engine::Callback<std::optional<bool>()> advance) {
  while (advance().value_or(false)) co_await Engine::NextFrame();
}

Engine::FormatArgument ToFormatArgument(const Engine::Argument& value) {
  switch (value.Kind()) {
    case Engine::ValueKind::Boolean:
      return value.Boolean();
    case Engine::ValueKind::Integer:
      return value.Integer();
    case Engine::ValueKind::Number:
      return value.Number();
    case Engine::ValueKind::Text:
      return value.Text();
    // Values of other kinds are logged as empty text instead of failing the call.
    default:
      return "";
  }
}

template <class... Arguments>
void LogFromScript(std::string_view format, Arguments... args) {
  AssetsUtil::Log(format, {ToFormatArgument(args)...});
}

}  // namespace

// The strings are the names that scripts call. `KeepAliveOnLoad` appears twice under one name, and
// `Engine::Pick` selects each overload by its parameter, since a bare address would be ambiguous.
// `StartYield` is wrapped because a script passes a function, which `RunEachFrame` turns into a
// routine.
void AssetsUtil::Describe(Engine::Type<AssetsUtil>& type) {
  using Engine::Argument;
  type.Static("Init", &Init)
      .Static("LoadResourceItem", &LoadResourceItem)
      .Static("LoadResourceItemAsync", &LoadResourceItemAsync)
      .Static("LoadGameObject", &LoadGameObject)
      .Static("LoadGameObjectAsync", &LoadGameObjectAsync)
      .Static("LoadText", &LoadText)
      .Static("LoadTextAsync", &LoadTextAsync)
      .Static("LoadTexture", &LoadTexture)
      .Static("LoadTextureAsync", &LoadTextureAsync)
      .Static("LoadSprite", &LoadSprite)
      .Static("LoadSpriteAsync", &LoadSpriteAsync)
      .Static("LoadMaterial", &LoadMaterial)
      .Static("WarmUpShaderVariants", &WarmUpShaderVariants)
      .Static("LoadAudioAsync", &LoadAudioAsync)
      .Static("PreLoadGameObjectAsync", &PreLoadGameObjectAsync)
      .Static("LoadSceneAssetAsync", &LoadSceneAssetAsync)
      .Static("Recycle", &Recycle)
      .Static("RecycleInstanceID", &RecycleInstanceID)
      .Static("RecycleGameObject", &RecycleGameObject)
      .Static("KeepAliveOnLoad", Engine::Pick<int64_t>(&KeepAliveOnLoad))
      .Static("KeepAliveOnLoad", Engine::Pick<ResourceItem*>(&KeepAliveOnLoad))
      .Static("ChangeEmDestroy", &ChangeEmDestroy)
      .Static("GetResItemByInstanceID", &GetResItemByInstanceID)
      .Static("DestroyByJumpScene", &DestroyByJumpScene)
      .Static("StartYield", [](Engine::Callback<std::optional<bool>()> f) { StartYield(RunEachFrame(std::move(f))); })
      .Static("Log", &LogFromScript<Argument, Argument, Argument, Argument, Argument, Argument, Argument, Argument>)
      .Static("RecycleToClassObjectPool", &RecycleToClassObjectPool)
      .Static("AddToGameObjectPool", &AddToGameObjectPool)
      .StaticProperty("liveHandleCount", &LiveHandleCount);
}

void AssetsUtil::Init() {
  // `exchange` sets the flag and answers the old value, so a second call leaves before it replaces
  // the pool.
  if (std::exchange(State()._isInit, true)) return;
  State()._pool = GameObjectPool::Init();
  Engine::Log::Info("初始化资源管理完成");
}

AssetsUtil::Handle AssetsUtil::CreateResourceItem(int32_t applicant, const std::string& assetName,
                                                  const Engine::TypeInfo& type) {
  Manager& state = State();
  if (!state._isInit) throw Engine::Error("AssetsUtil.Init has not run");
  // Types are compared by address, and the pool is asked for game objects alone. When it has none
  // parked under this name, a handle is spawned below.
  Handle item = &type == &TypeOf<GameObject>() && state._pool ? state._pool->GetInPool(assetName) : nullptr;
  const bool parked = item != nullptr;
  if (!parked) item = state._items.Spawn();
  // Without this reset a reused handle could not be given back, because `RecycleToClassObjectPool`
  // refuses one whose flag is still set.
  item->m_onStack = false;
  item->isCache = parked;
  item->type = &type;
  item->assetName = assetName;
  item->applicant = applicant;
  // A parked handle gets a new guid too, so a guid remembered from its earlier use no longer
  // reaches it.
  item->guid = CreateGUID();
  // Entered before the caller starts the load, so a callback that runs during the load can already
  // recycle by guid.
  state._useCache.emplace(item->guid, item);
  return item;
}

int64_t AssetsUtil::CreateGUID() { return ++State()._guid; }

int64_t AssetsUtil::LoadResourceItem(int32_t applicant, const std::string& assetName, const Engine::TypeInfo& type,
                                     Handle* resItem) {
  const Handle item = CreateResourceItem(applicant, assetName, type);
  // Set before the load starts, so the caller has the handle even when `Load` throws.
  if (resItem) *resItem = item;
  return item->Load();
}

int64_t AssetsUtil::LoadResourceItemAsync(int32_t applicant, const std::string& assetName, const Engine::TypeInfo& type,
                                          Completed callBack) {
  // The handle returned here is a temporary; the entry in `_useCache` keeps the item alive while
  // it loads.
  return CreateResourceItem(applicant, assetName, type)->LoadAsync(std::move(callBack));
}

// This and the typed loaders after it differ in the type they pass on. `GameObject` is the one
// type that can be served from the pool.
int64_t AssetsUtil::LoadGameObject(int32_t applicant, const std::string& assetName, Handle* resItem) {
  return LoadResourceItem(applicant, assetName, TypeOf<GameObject>(), resItem);
}

int64_t AssetsUtil::LoadGameObjectAsync(int32_t applicant, const std::string& assetName, Completed callBack) {
  return LoadResourceItemAsync(applicant, assetName, TypeOf<GameObject>(), std::move(callBack));
}

int64_t AssetsUtil::LoadText(int32_t applicant, const std::string& assetName, Handle* resItem) {
  return LoadResourceItem(applicant, assetName, TypeOf<Engine::TextAsset>(), resItem);
}

int64_t AssetsUtil::LoadTextAsync(int32_t applicant, const std::string& assetName, Completed callBack) {
  return LoadResourceItemAsync(applicant, assetName, TypeOf<Engine::TextAsset>(), std::move(callBack));
}

int64_t AssetsUtil::LoadTexture(int32_t applicant, const std::string& assetName, Handle* resItem) {
  return LoadResourceItem(applicant, assetName, TypeOf<Engine::Texture>(), resItem);
}

int64_t AssetsUtil::LoadTextureAsync(int32_t applicant, const std::string& assetName, Completed callBack) {
  return LoadResourceItemAsync(applicant, assetName, TypeOf<Engine::Texture>(), std::move(callBack));
}

int64_t AssetsUtil::LoadSprite(int32_t applicant, const std::string& assetName, Handle* resItem) {
  return LoadResourceItem(applicant, assetName, TypeOf<Engine::Sprite>(), resItem);
}

int64_t AssetsUtil::LoadSpriteAsync(int32_t applicant, const std::string& assetName, Completed callBack) {
  return LoadResourceItemAsync(applicant, assetName, TypeOf<Engine::Sprite>(), std::move(callBack));
}

int64_t AssetsUtil::LoadAudioAsync(int32_t applicant, const std::string& assetName, Completed callBack) {
  return LoadResourceItemAsync(applicant, assetName, TypeOf<Engine::AudioClip>(), std::move(callBack));
}

// Asynchronous although its name does not say so: the material arrives through `callBack`.
int64_t AssetsUtil::LoadMaterial(int32_t applicant, const std::string& assetName, Completed callBack) {
  return LoadResourceItemAsync(applicant, assetName, TypeOf<Engine::Material>(), std::move(callBack));
}

// An exception is logged and goes no further, so a failed warm-up does not stop the caller. A load
// that gives no collection is passed over here.
void AssetsUtil::WarmUpShaderVariants(const std::string& path) {
  try {
    Handle item;
    LoadResourceItem(0, path, TypeOf<Engine::ShaderVariantCollection>(), &item);
    if (const auto collection = item->GetShaderVariantCollection()) {
      item->KeepAliveOnLoad();
      collection->WarmUp();
    }
  } catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
  }
}

void AssetsUtil::PreLoadGameObjectAsync(int32_t applicant, const std::string& assetName, int32_t num,
                                        Completed callBack) {
  // A count of zero or less passes this check and loads nothing.
  if (num > kMostPreloads) throw Engine::Error("cannot preload {} instances", num);
  const Completed park = [callBack = std::move(callBack)](ResourceItem& item) {
    // Has to come before `Recycle`, which would clear the item instead of parking it if its mode
    // were `Immediately`.
    item.ChangeEmDestroy(static_cast<int32_t>(EM_Destroy::Scene));
    Recycle(item.guid);
    // By now the item has been recycled, so its old guid finds nothing any more. Each of the `num`
    // loads carries this callback.
    callBack(item);
  };
  for (int32_t i = 0; i < num; ++i) LoadGameObjectAsync(applicant, assetName, park);
}

std::shared_ptr<Ostrel::Scene> AssetsUtil::LoadSceneAssetAsync(const std::string& assetName, bool addictive,
                                                               Engine::Callback<void(Ostrel::Scene&)> completed) {
  return Ostrel::Scene::LoadAsync(assetName, std::move(completed), addictive);
}

bool AssetsUtil::Recycle(int64_t guid) {
  // `extract` takes the entry out but keeps the node, and with it the handle, alive through
  // `RecycleItem`. A guid that is unknown or already recycled answers false.
  const auto entry = State()._useCache.extract(guid);
  return !entry.empty() && RecycleItem(entry.mapped().get());
}

bool AssetsUtil::RecycleInstanceID(int32_t instanceID) { return RecycleItem(GetResItemByInstanceID(instanceID).get()); }

bool AssetsUtil::RecycleItem(ResourceItem* item) {
  if (!item) return false;
  // The erase below may drop the last other reference, so this one keeps the item alive to the
  // end.
  const Handle held = Engine::Share(*item);
  // Does nothing after `Recycle`, which has removed the entry already. A call by instance id
  // relies on it.
  State()._useCache.erase(item->guid);
  // Parking is for a game object that loaded and may outlive its use; anything else is cleared.
  if (item->IsLoadError() || !item->IsGameObject() || item->emDestroy == EM_Destroy::Immediately) {
    // The despawn call goes first, while the item still has what `Clear` takes away. The handle
    // returns to the class pool last, since from then on it can be spawned again.
    item->CallOnDespawn();
    item->Clear();
    RecycleToClassObjectPool(item);
  } else {
    item->ClearToCache();
  }
  return true;
}

void AssetsUtil::RecycleGameObject(Engine::Ref<GameObject> go) {
  if (!go) return;
  if (go->GetComponent<ObjectPoolItem>()) {
    RecycleInstanceID(go.InstanceId());
  } else {
    // An object without `ObjectPoolItem` is not looked up among the handles; its components are
    // just told of the despawn.
    go->ForEachComponent<IPoolItem>([](IPoolItem& item) { item.OnDespawn(); });
  }
}

void AssetsUtil::KeepAliveOnLoad(ResourceItem* item) {
  if (item) item->KeepAliveOnLoad();
}

void AssetsUtil::ChangeEmDestroy(int64_t guid, int32_t type) {
  // A guid that is no longer in use is ignored.
  if (const Handle item = Find(guid)) item->ChangeEmDestroy(type);
}

AssetsUtil::Handle AssetsUtil::Find(int64_t guid) {
  const auto found = State()._useCache.find(guid);
  return found == State()._useCache.end() ? nullptr : found->second;
}

AssetsUtil::Handle AssetsUtil::GetResItemByInstanceID(int32_t instanceID) {
  const Manager& state = State();
  if (const auto found = state.by_instance.find(instanceID); found != state.by_instance.end()) {
    // The index lists parked handles as well, so the match counts only when the same handle is
    // also in use under its guid.
    return Find(found->second->guid) == found->second ? found->second : nullptr;
  }
  if (instanceID != 0) return nullptr;
  // 0 is the id of every handle without an instance, and the oldest of them answers.
  Handle oldest;
  // The map has no order, so all of it is walked. Guids rise, so the smallest is the oldest: of 4
  // and 9, both without an instance, 4 answers.
  for (const auto& [guid, item] : state._useCache) {
    if (item->instanceID == 0 && (!oldest || guid < oldest->guid)) oldest = item;
  }
  return oldest;
}

size_t AssetsUtil::LiveHandleCount() { return State()._useCache.size(); }

// Call this while `item.instanceID` still holds the old id, since that is the key to be removed.
// `id` is the new one, and 0 means that the item has no instance any more.
void AssetsUtil::Reindex(ResourceItem& item, int32_t id) {
  auto& index = State().by_instance;
  const auto old = index.find(item.instanceID);
  // The old id may lead to another handle by now, and that entry has to stay.
  if (old != index.end() && old->second.get() == &item) index.erase(old);
  if (id != 0) index.emplace(id, Engine::Share(item));
}

void AssetsUtil::Forget(ResourceItem& item) {
  // Checks the handle and not just the guid, so that an entry belonging to another item is left
  // alone.
  if (Find(item.guid).get() == &item) State()._useCache.erase(item.guid);
  if (State()._pool) State()._pool->RemoveItemInPool(item);
}

void AssetsUtil::DestroyByJumpScene() {
  // Subscribers go first and can still give handles back before the pool does its part.
  OnJumpScene()();
  if (State()._pool) State()._pool->DestroyByJumpScene();
}

Engine::Event<void()>& AssetsUtil::OnJumpScene() { return State().jump_scene; }

void AssetsUtil::StartYield(Engine::Routine routine) {
  // The pool is what runs routines, so before `Init` the routine is dropped.
  if (State()._pool) State()._pool->StartRoutine(std::move(routine));
}

void AssetsUtil::Log(std::string_view format, std::initializer_list<Engine::FormatArgument> args) {
  // The text is formatted only when logging is on, so a muted call costs little.
  if (Ostrel::Logger::Loggable) Engine::Log::Info("AssetsUtil->{}", Engine::Format(format, args));
}

bool AssetsUtil::RecycleToClassObjectPool(ResourceItem* item) {
  // `exchange` answers the old flag, so giving a handle back twice yields false the second time.
  // Otherwise the pool could hand one handle to two owners.
  return item && !std::exchange(item->m_onStack, true) && State()._items.Recycle(Engine::Share(*item));
}

void AssetsUtil::AddToGameObjectPool(ResourceItem& item) {
  if (State()._pool) State()._pool->AddToPool(item);
}

}  // namespace Tolvane
