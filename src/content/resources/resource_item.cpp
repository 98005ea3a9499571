/*
 * Takes one handle through its life: it loads an asset, makes an instance if the asset is a game
 * object, tells the requester, and is then parked or cleared for the next load. Handles are
 * reused, and instantiation, spawn hooks and callbacks run foreign code that may recycle the very
 * handle at work. So each step that follows such code compares guid or m_request with a copy taken
 * earlier, and stops if the handle now serves another request. Clear raises m_request, which also
 * makes late arrivals recognisable.
 */
#include "content/resources/resource_item.h"

#include "content/loadables/asset.h"
#include "content/resources/assets_util.h"
#include "content/resources/object_pool_item.h"
#include "content/runtime/logger.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Tolvane {

using Engine::GameObject;
using Engine::Ref;

// A script that assigns instanceID goes through SetInstanceID, so the lookup by instance id
// follows the change.
void ResourceItem::Describe(Engine::Type<ResourceItem>& type) {
  type.Property("guid", &ResourceItem::guid)
      .Property("applicant", &ResourceItem::applicant)
      .Property("assetName", &ResourceItem::assetName)
      .Property("type", &ResourceItem::type)
      .Property("isCache", &ResourceItem::isCache)
      .Property("addToPoolTime", &ResourceItem::addToPoolTime)
      .Property("instanceID", &ResourceItem::instanceID, &ResourceItem::SetInstanceID)
      .Property("EmDestroy", &ResourceItem::EmDestroy)
      .Method("Load", &ResourceItem::Load)
      .Method("LoadAsync", &ResourceItem::LoadAsync)
      .Method("GetGameObject", &ResourceItem::GetGameObject)
      .Method("GetAsset", &ResourceItem::GetAsset)
      .Method("GetTextAsset", &ResourceItem::GetTextAsset)
      .Method("GetTexture", &ResourceItem::GetTexture)
      .Method("GetTexture2D", &ResourceItem::GetTexture2D)
      .Method("GetSprite", &ResourceItem::GetSprite)
      .Method("GetSpriteAtlas", &ResourceItem::GetSpriteAtlas)
      .Method("GetMaterial", &ResourceItem::GetMaterial)
      .Method("GetShaderVariantCollection", &ResourceItem::GetShaderVariantCollection)
      .Method("GetAudioClip", &ResourceItem::GetAudioClip)
      .Method("GetText", &ResourceItem::GetText)
      .Method("GetPathOrURL", &ResourceItem::GetPathOrURL)
      .Method("IsLoadError", &ResourceItem::IsLoadError)
      .Method("IsGameObject", &ResourceItem::IsGameObject)
      .Method("ChangeEmDestroy", &ResourceItem::ChangeEmDestroy)
      .Method("KeepAliveOnLoad", &ResourceItem::KeepAliveOnLoad)
      .Method("GetIPoolItem", &ResourceItem::GetIPoolItem)
      .Method("GetObjectPoolItem", &ResourceItem::GetObjectPoolItem)
      .Method("GetObjctPoolAutoDespawn", &ResourceItem::GetObjctPoolAutoDespawn)
      .Method("CallOnSpawn", &ResourceItem::CallOnSpawn)
      .Method("CallOnDespawn", &ResourceItem::CallOnDespawn)
      .Method("ResetGameObject", &ResourceItem::ResetGameObject)
      .Method("Clear", &ResourceItem::Clear)
      .Method("ClearToCache", &ResourceItem::ClearToCache);
}

int64_t ResourceItem::Load(Completed on_loaded) {
  AssetsUtil::Log("{0}:同步申请资源: guid:{1} name:{2} 是否是缓存:{3}", {applicant, guid, assetName, isCache});
  completed = std::move(on_loaded);
  // A cached handle comes from the pool with its asset and instance, so nothing is loaded and only
  // the spawn hooks remain to be run.
  if (!isCache) {
    runtimeAsset = Ostrel::Asset::Load(assetName, Engine::Require(type, "the handle's type"));
    if (!runtimeAsset) {
      AssetsUtil::Log("资源不存在,自动回收:{0}", {assetName});
      AssetsUtil::Recycle(guid);
    } else if (IsLoadError()) {
      RecycleAfterError();
    } else if (IsGameObject()) {
      MakeInstance();
    }
  }
  // Copied after the load, so a load that failed and was cleared has 0 here and returns 0. A
  // change from here on means that a spawn hook recycled the handle.
  const int64_t own_guid = guid;
  if (!IsLoadError()) CallOnSpawn();
  ShowReference();
  return guid == own_guid ? guid : 0;
}

int64_t ResourceItem::LoadAsync(Completed on_loaded) {
  completed = std::move(on_loaded);
  AssetsUtil::Log("{0}:异步申请资源:guid:{1} name:{2} 是否是缓存:{3}", {applicant, guid, assetName, isCache});
  // Copied before either branch, since both can end with the handle recycled.
  const int64_t own_guid = guid;
  if (isCache) {
    AssetsUtil::Log("异步加载,有缓存直接回调 guid:{0} name:{1}", {guid, assetName});
    RunCallBack();
  } else {
    // The asset holds the handle, which is in no table while it waits to be parked.
    const auto handler = [self = Engine::Share(*this), request = m_request](Ostrel::Asset& loaded) {
      self->LoadAsyncHandler(request, loaded);
    };
    runtimeAsset = Ostrel::Asset::LoadAsync(assetName, Engine::Require(type, "the handle's type"), handler);
    if (!runtimeAsset) {
      AssetsUtil::Log("资源不存在,自动回收:guid:{0} name:{1} ", {guid, assetName});
      AssetsUtil::Recycle(guid);
    }
  }
  ShowReference();
  // The callback may have recycled the handle and taken it again: that guid is another caller's.
  return guid == own_guid ? guid : 0;
}

void ResourceItem::LoadAsyncHandler(uint32_t request, const Ostrel::Asset& loaded) {
  // The handler carries the number its load began with. If that was 7 and the handle has been
  // cleared since, m_request is 8, and the arrival must not touch what the handle holds now.
  if (request != m_request) return;
  // MakeInstance throws for an asset of the wrong kind, and the requester's callback may throw
  // too. Both end here in the log instead of reaching the asset loader; in a synchronous Load the
  // exception goes to the caller.
  try {
    if (IsLoadError()) {
      RecycleAfterError();
    } else {
      OnLoaded();
    }
  } catch (const std::exception& failure) {
    Engine::Log::Error("LoadAsync ----------->>>>>ex.Message: {}     pathOrURL:{}", failure.what(), loaded.pathOrURL);
  }
}

void ResourceItem::OnLoaded() {
  const int64_t own_guid = guid;
  if (IsGameObject()) {
    MakeInstance();
    // The handle was recycled while its asset was still loading. Now that there is an instance, it
    // can be parked; ClearToCache has dropped the callback, so RunCallBack then does no more than
    // log.
    if (isClearToCache) ClearToCache();
  }
  // The instance's own components may have had the handle recycled, and then the callback in it is
  // not this load's.
  if (guid == own_guid) RunCallBack();
}

void ResourceItem::RecycleAfterError() {
  AssetsUtil::Log("资源加载完成但是有error,自动回收:guid:{0} name:{1} error:{2}",
                  {guid, assetName, runtimeAsset ? runtimeAsset->error : ""});
  AssetsUtil::Recycle(guid);
}

void ResourceItem::MakeInstance() {
  const auto original = Get<Engine::Template>();
  if (!original) {
    // Copied for the message below, since clearing the handle empties assetName.
    const std::string path = assetName;
    // There is no instance to park: under another mode the handle could end up in ClearToCache,
    // waiting for one that never comes.
    emDestroy = EM_Destroy::Immediately;
    AssetsUtil::RecycleItem(this);
    throw Engine::Error("{} is loaded as something other than a template", path);
  }
  AssetsUtil::Log("Instantiate实例化 guid:{0} name:{1}", {guid, assetName});
  const uint32_t request = m_request;
  const Ref<GameObject> instance = Engine::Instantiate(original->Root());
  if (request != m_request) {
    Engine::Destroy(instance);  // one of its own components had the handle cleared
    return;
  }
  GO = instance;
  SetInstanceID(instance.InstanceId());
  CheckObjectPoolItem();
}

void ResourceItem::SetInstanceID(int32_t id) {
  // Goes first, while instanceID still holds the old id under which the handle is listed.
  AssetsUtil::Reindex(*this, id);
  instanceID = id;
}

void ResourceItem::CheckObjectPoolItem() {
  // Without a pool component the instance is not meant for reuse, so recycling has to destroy it.
  if (GO && !GetObjectPoolItem()) ChangeEmDestroy(static_cast<int32_t>(EM_Destroy::Immediately));
}

void ResourceItem::RunCallBack() {
  // Taken first: the callback may recycle this handle and start another load, which then gets the same one.
  const Completed callback = std::exchange(completed, {});
  if (!callback) {
    AssetsUtil::Log("加载完成,没有回调 guid:{0} name:{1}", {guid, assetName});
    return;
  }
  if (!callback.IsAlive()) {
    // Its requester is gone, and nobody else knows the guid: it would be held, and its instance shown, for good.
    AssetsUtil::Log("加载完成,没有回调 guid:{0} name:{1}", {guid, assetName});
    AssetsUtil::Recycle(guid);
    return;
  }
  AssetsUtil::Log("加载完成回调guid:{0} instanceID:{1} name:{2}", {guid, instanceID, assetName});
  CallOnSpawn();
  callback(*this);
}

std::shared_ptr<Engine::Asset> ResourceItem::GetAsset() const { return runtimeAsset ? runtimeAsset->asset : nullptr; }

std::shared_ptr<Engine::Texture> ResourceItem::GetTexture() const { return Get<Engine::Texture>(); }
std::shared_ptr<Engine::Texture2D> ResourceItem::GetTexture2D() const { return Get<Engine::Texture2D>(); }
std::shared_ptr<Engine::Sprite> ResourceItem::GetSprite() const { return Get<Engine::Sprite>(); }
std::shared_ptr<Engine::SpriteAtlas> ResourceItem::GetSpriteAtlas() const { return Get<Engine::SpriteAtlas>(); }
std::shared_ptr<Engine::AudioClip> ResourceItem::GetAudioClip() const { return Get<Engine::AudioClip>(); }
std::shared_ptr<Engine::Material> ResourceItem::GetMaterial() const { return Get<Engine::Material>(); }

std::shared_ptr<Engine::ShaderVariantCollection> ResourceItem::GetShaderVariantCollection() const {
  return Get<Engine::ShaderVariantCollection>();
}

// Good for one call: it recycles the handle once the text is found, so the guid is spent
// afterwards. Without a text asset it returns nothing and leaves the handle to the caller.
std::optional<std::string> ResourceItem::GetText() {
  const auto asset = GetTextAsset();
  if (!asset) return std::nullopt;
  AssetsUtil::Recycle(guid);
  // The local pointer holds the asset, so its text can still be copied after the handle is gone.
  return std::string(asset->Text());
}

std::string ResourceItem::GetPathOrURL() const { return Engine::Require(runtimeAsset, "the handle's asset").pathOrURL; }

// True as well for a handle that has not loaded yet or has been cleared, as neither has an asset.
bool ResourceItem::IsLoadError() const { return !runtimeAsset || !runtimeAsset->error.empty(); }

bool ResourceItem::IsGameObject() const { return type == &Engine::TypeOf<GameObject>(); }

void ResourceItem::ChangeEmDestroy(int32_t mode) {
  emDestroy = static_cast<EM_Destroy>(mode);
  // Spares the work of naming the mode when no log line would be written.
  if (!Ostrel::Logger::Loggable) return;
  AssetsUtil::Log("{0}:改变资源销毁方式: guid:{1} name:{2}", {Engine::EnumName(emDestroy), guid, assetName});
}

void ResourceItem::KeepAliveOnLoad() {
  if (!runtimeAsset) return;
  AssetsUtil::Log("注意:该资源永不释放:{0}", {assetName});
  Ostrel::Asset::KeepAliveOnLoad(*runtimeAsset);
}

// No value means that there is no instance; an empty list means an instance whose root has no such
// component.
std::optional<std::vector<Ref<IPoolItem>>> ResourceItem::GetIPoolItem() const {
  if (!GO) return std::nullopt;
  return GO->GetComponents<IPoolItem>();
}

Ref<ObjectPoolItem> ResourceItem::GetObjectPoolItem() const {
  return GO ? GO->GetComponent<ObjectPoolItem>() : nullptr;
}

Ref<ObjctPoolAutoDespawn> ResourceItem::GetObjctPoolAutoDespawn() const {
  return GO ? GO->GetComponent<ObjctPoolAutoDespawn>() : nullptr;
}

void ResourceItem::CallOnSpawn() {
  // Unlike OnDespawn, a hook that throws here is not caught, and the exception passes to whoever
  // started the load.
  if (GO) GO->ForEachComponent<IPoolItem>([](IPoolItem& item) { item.OnSpawn(); });
}

void ResourceItem::CallOnDespawn() {
  // A failure here would leave the handle in no table and no pool.
  if (GO) GO->ForEachComponent<IPoolItem>([](IPoolItem& item) { Engine::Guarded([&] { item.OnDespawn(); }); });
}

void ResourceItem::ResetGameObject() {
  if (!IsGameObject() || !GO) return;
  GO->SetActive(true);
  // Tested again, because activating the instance may run code that destroys it.
  if (GO) GO->GetTransform().SetParent(nullptr);
}

void ResourceItem::DestroyGameObject() {
  if (IsGameObject()) Engine::Destroy(GO);
  GO = nullptr;
  // Zero stands for no instance. ClearToCache relies on this to tell an instance that was never
  // made from one that was destroyed elsewhere.
  SetInstanceID(0);
}

void ResourceItem::Clear() {
  AssetsUtil::Log("{0}:回收资源: guid:{1} name:{2}", {applicant, guid, assetName});
  // Forget comes first because the tables are searched by values that are reset below: the pool,
  // for one, finds its entry by assetName.
  AssetsUtil::Forget(*this);
  DestroyGameObject();
  // Emptied before the release, so the handle no longer points at an asset it has given up.
  if (runtimeAsset) std::exchange(runtimeAsset, nullptr)->ReleaseUnlessFailed();
  ++m_request;
  // Not before DestroyGameObject, which destroys the instance only while type still says game
  // object.
  type = nullptr;
  completed = {};
  guid = 0;
  applicant = 0;
  assetName = {};
  isCache = false;
  isClearToCache = false;
  addToPoolTime = 0;
  emDestroy = EM_Destroy::Norm;
}

void ResourceItem::ClearToCache() {
  AssetsUtil::Log("{0}:回收资源 guid:{1} name:{2} 该资源需要放入缓存池", {applicant, guid, assetName});
  applicant = 0;
  // The requester has given the handle back, so a load that is still under way must not call it.
  completed = {};
  if (!IsGameObject()) return;
  // Three cases: a live instance is parked now; a null GO with an id other than 0 had an instance
  // that is gone, so the handle is cleared and put back for reuse; a null GO with id 0 is still
  // loading.
  if (GO) {
    AssetsUtil::Log("guid:{0} 成功放入缓存池", {guid});
    isClearToCache = false;
    AssetsUtil::AddToGameObjectPool(*this);
    ShowReference();
  } else if (instanceID != 0) {
    // Its instance was destroyed by other means, so there is nothing to wait for.
    Clear();
    AssetsUtil::RecycleToClassObjectPool(this);
  } else {
    AssetsUtil::Log("guid:{0} 等待加载完成后 再放入缓存池", {guid});
    // OnLoaded reads this flag once the instance is made and calls ClearToCache again, which then
    // takes the first branch.
    isClearToCache = true;
  }
}

void ResourceItem::ShowReference() const {
  if (runtimeAsset) AssetsUtil::Log("guid:{0} name:{1} 计数:{2}", {guid, assetName, runtimeAsset->referenceCount()});
}

}  // namespace Tolvane
