/*
 * Lets a pooled instance give itself back, with its instance id as the way to its handle. The
 * timed variant starts a delay at each spawn; when that ends, Disable runs the callback, clears
 * the timer and recycles. If the object is destroyed first, OnDestroy arranges for the handle to
 * be recycled a moment later.
 */
#include "content/resources/object_pool_item.h"

#include "content/resources/assets_util.h"
#include "engine/reflect/type.h"
#include "engine/scene/timers.h"

namespace Tolvane {

void ObjectPoolItem::Describe(Engine::Type<ObjectPoolItem>& type) {
  type.Field("IsTest", &ObjectPoolItem::IsTest, &ObjectPoolItem::SetIsTest)
      .Field("emDestroy", &ObjectPoolItem::emDestroy, Engine::kVisibleToLua)
      .Method("Disable", &ObjectPoolItem::Disable)
      .Method("OnSpawn", &ObjectPoolItem::OnSpawn)
      .Method("OnDespawn", &ObjectPoolItem::OnDespawn);
}

void ObjectPoolItem::Disable() { AssetsUtil::RecycleInstanceID(GetGameObject().InstanceId()); }

// A delayed call in place of a per-frame test, which thousands of pooled objects would pay for.
void ObjectPoolItem::SetIsTest(bool test) {
  IsTest = test;
  if (test) Invoke({this, &ObjectPoolItem::ReadBackDestroyMode}, 0);
}

void ObjectPoolItem::ReadBackDestroyMode() {
  // A call still pending after SetIsTest(false), or a second one from a repeated SetIsTest(true),
  // finds the flag down and does nothing.
  if (!std::exchange(IsTest, false)) return;
  if (const auto item = AssetsUtil::GetResItemByInstanceID(GetGameObject().InstanceId())) {
    emDestroy = static_cast<int32_t>(item->EmDestroy());
  }
}

void ObjctPoolAutoDespawn::Describe(Engine::Type<ObjctPoolAutoDespawn>& type) {
  type.Field("m_despawn_delay", &ObjctPoolAutoDespawn::m_despawn_delay, Engine::kVisibleToLua)
      .Property("despawnCallBack", &ObjctPoolAutoDespawn::despawnCallBack)
      .Method("Clear", &ObjctPoolAutoDespawn::Clear);
}

void ObjctPoolAutoDespawn::OnSpawn() {
  const Engine::Callback<void()> disable{this, &ObjctPoolAutoDespawn::Disable};
  // A new spawn restarts the delay: with 2 seconds, spawns at 0 and 1.5 lead to one Disable at
  // 3.5.
  CancelInvoke(disable);
  Invoke(disable, m_despawn_delay);
}

void ObjctPoolAutoDespawn::OnDestroy() {
  const Engine::Ref<Engine::GameObject> object = GetGameObject();
  if (!AssetsUtil::GetResItemByInstanceID(object.InstanceId())) return;
  // Later, when it shows whether the object went or only this component.
  const auto giveBack = [object] {
    // Captures the object's reference and not the component, which is gone by then; the reference
    // still yields the id of a destroyed object.
    if (!object) AssetsUtil::RecycleInstanceID(object.InstanceId());
  };
  Engine::Timers::After(0, giveBack, Engine::Clock::Unscaled);
}

void ObjctPoolAutoDespawn::Disable() {
  // Guarded, so that a callback that throws does not keep the object from being given back.
  Engine::Guarded([this] { std::exchange(despawnCallBack, {})(GetGameObject()); });
  Clear();
  ObjectPoolItem::Disable();
}

void ObjctPoolAutoDespawn::Clear() {
  CancelInvoke({this, &ObjctPoolAutoDespawn::Disable});
  despawnCallBack = {};
}

}  // namespace Tolvane
