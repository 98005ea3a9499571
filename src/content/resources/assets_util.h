// The resource manager: the one door to assets, instances and scenes, for native code and for scripts.
//
//     m_guid = AssetsUtil::LoadGameObjectAsync(kApplicant, path, {this, &Row::OnUnitLoaded});
//     std::shared_ptr<ResourceItem> item;
//     const int64_t guid = AssetsUtil::LoadText(kApplicant, path, &item);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/resources/resource_item.h"
#include "engine/base/event.h"
#include "engine/base/text.h"

namespace Engine {
class Routine;
}

namespace Ostrel {
class Scene;
}

namespace Tolvane {

/// Every load returns the guid of a new handle, which the caller recycles sooner or later. A load that fails never
/// calls back and recycles its handle by itself; if that happens within the call, the guid is 0 and `resItem` a cleared
/// handle. `applicant` only shows in the trace. A load before `Init` throws. Main thread only, like the object slabs
/// that the handles and their tables come from.
class AssetsUtil {
 public:
  using Handle = std::shared_ptr<ResourceItem>;
  using Completed = ResourceItem::Completed;

  static void Describe(Engine::Type<AssetsUtil>& type);

  /// Later calls do nothing.
  static void Init();

  static int64_t LoadResourceItem(int32_t applicant, const std::string& assetName, const Engine::TypeInfo& type,
                                  Handle* resItem);
  static int64_t LoadResourceItemAsync(int32_t applicant, const std::string& assetName, const Engine::TypeInfo& type,
                                       Completed callBack);

  static int64_t LoadGameObject(int32_t applicant, const std::string& assetName, Handle* resItem);
  /// When an instance of that path is parked, the callback runs inside the call. For every asynchronous load, an
  /// arrival whose callback's owner is gone (or whose Lua state is closed) is recycled unseen.
  static int64_t LoadGameObjectAsync(int32_t applicant, const std::string& assetName, Completed callBack);
  static int64_t LoadText(int32_t applicant, const std::string& assetName, Handle* resItem);
  static int64_t LoadTextAsync(int32_t applicant, const std::string& assetName, Completed callBack);
  static int64_t LoadTexture(int32_t applicant, const std::string& assetName, Handle* resItem);
  static int64_t LoadTextureAsync(int32_t applicant, const std::string& assetName, Completed callBack);
  static int64_t LoadSprite(int32_t applicant, const std::string& assetName, Handle* resItem);
  static int64_t LoadSpriteAsync(int32_t applicant, const std::string& assetName, Completed callBack);
  static int64_t LoadAudioAsync(int32_t applicant, const std::string& assetName, Completed callBack);
  /// Asynchronous, despite its name.
  static int64_t LoadMaterial(int32_t applicant, const std::string& assetName, Completed callBack);

  /// Parks `num` instances until the next scene jump, and calls back with each parked handle.
  static void PreLoadGameObjectAsync(int32_t applicant, const std::string& assetName, int32_t num,
                                     Completed callBack = {});
  /// The collection stays loaded for good.
  static void WarmUpShaderVariants(const std::string& path);
  /// No handle: release the scene itself.
  static std::shared_ptr<Ostrel::Scene> LoadSceneAssetAsync(const std::string& assetName, bool addictive,
                                                            Engine::Callback<void(Ostrel::Scene&)> completed = {});

  // False when no live handle matches.
  static bool Recycle(int64_t guid);
  static bool RecycleInstanceID(int32_t instanceID);
  static bool RecycleItem(ResourceItem* item);
  /// An object without an `ObjectPoolItem` only hears `OnDespawn`, and lives on.
  static void RecycleGameObject(Engine::Ref<Engine::GameObject> go);

  static void KeepAliveOnLoad(ResourceItem* item);
  static void KeepAliveOnLoad(int64_t guid) { KeepAliveOnLoad(Find(guid).get()); }
  static void ChangeEmDestroy(int64_t guid, int32_t type);
  static Handle GetResItemByInstanceID(int32_t instanceID);
  /// The handles in the guid table. Lua reads it as `liveHandleCount`, so that a played journey can see a leak.
  static size_t LiveHandleCount();

  /// Has every parked instance destroyed, a few each frame.
  static void DestroyByJumpScene();
  /// Fires first in `DestroyByJumpScene`. The interface's `UIPackageManager::ReleaseSkeletonAssets` joins it.
  static Engine::Event<void()>& OnJumpScene();

  /// Runs a routine on the pool's persistent object.
  static void StartYield(Engine::Routine routine);
  /// A trace line, written only while the runtime's log switch is on.
  static void Log(std::string_view format, std::initializer_list<Engine::FormatArgument> args);

  /// False for null, and for a handle that is on the stack already.
  static bool RecycleToClassObjectPool(ResourceItem* item);
  static void AddToGameObjectPool(ResourceItem& item);

 private:
  friend class ResourceItem;

  static Handle CreateResourceItem(int32_t applicant, const std::string& assetName, const Engine::TypeInfo& type);
  static int64_t CreateGUID();
  static Handle Find(int64_t guid);
  /// Before the handle's instance id changes to `id`.
  static void Reindex(ResourceItem& item, int32_t id);
  /// Takes the handle out of the guid table and the object pool.
  static void Forget(ResourceItem& item);
};

}  // namespace Tolvane
