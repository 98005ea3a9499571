// The components that make a template poolable. Without one, a recycled instance is destroyed.
#pragma once

#include "content/resources/pool_item.h"
#include "engine/scene/behaviour.h"

namespace Tolvane {

class ObjectPoolItem : public Engine::Behaviour, public IPoolItem {
 public:
  static void Describe(Engine::Type<ObjectPoolItem>& type);

  /// Gives its own object back. Nothing happens when no live handle holds that.
  virtual void Disable();
  void OnSpawn() override {}
  void OnDespawn() override {}

  /// While it is set, the next frame copies the handle's destroy mode into `emDestroy` and clears it.
  void SetIsTest(bool test);

  int32_t emDestroy = -1;

 protected:
  void OnCreate() override { SetIsTest(IsTest); }

 private:
  void ReadBackDestroyMode();

  bool IsTest = false;
};

/// Gives its object back a fixed time after each spawn.
class ObjctPoolAutoDespawn : public ObjectPoolItem {
 public:
  static void Describe(Engine::Type<ObjctPoolAutoDespawn>& type);

  void OnSpawn() override;
  /// An object that ends early, as with its scene, still gives its handle back: nobody else keeps that.
  void OnDestroy() override;
  /// Calls `despawnCallBack` first.
  void Disable() override;
  /// Cancels the pending `Disable` and drops `despawnCallBack`.
  void Clear();

  float m_despawn_delay = 2;  // seconds of scaled time
  Engine::Callback<void(Engine::Ref<Engine::GameObject>)> despawnCallBack;
};

}  // namespace Tolvane
