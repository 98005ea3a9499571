// A resource handle: one request for an asset, and the instance made from it when that is a template.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "engine/base/interned_text.h"
#include "engine/scene/game_object.h"

namespace Engine {
class AudioClip;
class Material;
class ShaderVariantCollection;
class Sprite;
class SpriteAtlas;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Ostrel {
class Asset;
}

namespace Tolvane {

class IPoolItem;
class ObjctPoolAutoDespawn;
class ObjectPoolItem;

/// What recycling does with an instance. Any other number behaves like `Scene`.
enum class EM_Destroy : int32_t {
  Norm,         // parked, and destroyed by the pool's timer
  Scene,        // parked until the scene-jump clean-up
  Immediately,  // destroyed; the mode of every instance without an `ObjectPoolItem`
};

/// Made by `AssetsUtil`, which reuses it for another request once it is recycled: keep the guid, not the handle.
class ResourceItem : public Engine::Shared {
 public:
  using Completed = Engine::Callback<void(ResourceItem&)>;

  static void Describe(Engine::Type<ResourceItem>& type);

  /// Both return the guid, which is 0 when the load failed within the call. `Load` never calls back.
  int64_t Load(Completed on_loaded = {});
  int64_t LoadAsync(Completed on_loaded);

  /// The instance; false until it exists, and for anything but a template.
  Engine::Ref<Engine::GameObject> GetGameObject() const { return GO; }

  // The loaded asset; null when there is none, or it is of another class.
  std::shared_ptr<Engine::Asset> GetAsset() const;
  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(GetAsset());
  }
  std::shared_ptr<Engine::TextAsset> GetTextAsset() const { return Get<Engine::TextAsset>(); }
  std::shared_ptr<Engine::Texture> GetTexture() const;
  std::shared_ptr<Engine::Texture2D> GetTexture2D() const;
  std::shared_ptr<Engine::Sprite> GetSprite() const;
  std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas() const;
  std::shared_ptr<Engine::AudioClip> GetAudioClip() const;
  std::shared_ptr<Engine::Material> GetMaterial() const;
  std::shared_ptr<Engine::ShaderVariantCollection> GetShaderVariantCollection() const;
  /// Reads the text once: it recycles the handle. None, with the handle kept, when there is no text asset.
  std::optional<std::string> GetText();
  /// Throws on a handle that holds nothing.
  std::string GetPathOrURL() const;

  /// A handle that is still loading is no error.
  bool IsLoadError() const;
  bool IsGameObject() const;

  EM_Destroy EmDestroy() const { return emDestroy; }
  void ChangeEmDestroy(int32_t mode);
  /// The asset is never unloaded from now on, whoever releases it.
  void KeepAliveOnLoad();

  /// None when there is no instance.
  std::optional<std::vector<Engine::Ref<IPoolItem>>> GetIPoolItem() const;
  Engine::Ref<ObjectPoolItem> GetObjectPoolItem() const;
  Engine::Ref<ObjctPoolAutoDespawn> GetObjctPoolAutoDespawn() const;
  void CallOnSpawn();
  void CallOnDespawn();

  /// Activates the instance and detaches it from its parent.
  void ResetGameObject();
  /// Destroys the instance, gives the asset back and resets the fields. A pending request is never answered.
  void Clear();
  /// Parks the instance, or if it is still loading, does so as soon as it exists.
  void ClearToCache();

  // The fields, public and private, are in an order that leaves no padding, as there is a handle for each instance.
  int64_t guid = 0;
  int32_t applicant = 0;   // the caller's tag, for the trace
  int32_t instanceID = 0;  // stays set when the instance is destroyed by other means; only the handle writes it
  Engine::InternedText assetName;
  const Engine::TypeInfo* type = nullptr;
  double addToPoolTime = 0;  // real time
  bool isCache = false;      // it came out of the pool

 private:
  friend class AssetsUtil;
  friend class GameObjectPool;

  void LoadAsyncHandler(uint32_t request, const Ostrel::Asset& loaded);
  void OnLoaded();
  void RecycleAfterError();
  void MakeInstance();
  void SetInstanceID(int32_t id);
  void CheckObjectPoolItem();
  void RunCallBack();
  void DestroyGameObject();
  void ShowReference() const;

  // They fill the space after `isCache`.
  bool isClearToCache = false;
  EM_Destroy emDestroy = EM_Destroy::Norm;
  uint32_t m_request = 0;  // rises with each `Clear`, so that the answer to an earlier request is known for stale
  bool m_onStack = false;
  bool m_parked = false;
  bool m_queuedForDestruction = false;

  std::shared_ptr<Ostrel::Asset> runtimeAsset;
  Completed completed;
  Engine::Ref<Engine::GameObject> GO;
};

}  // namespace Tolvane
