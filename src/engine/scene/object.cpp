/*
 * Checks requests to end an object or keep it across scene loads, then hands them to `Lifecycle`:
 * at once, through its queue, or after a delay through a scheduled call that comes back to
 * `Destroy`.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/schedule.h"

namespace Engine {
namespace {

GameObject& OwnerOf(Object& object) {
  auto* component = dynamic_cast<Component*>(&object);
  return component ? component->GetGameObject() : static_cast<GameObject&>(object);
}

void CheckDestructible(Object& object) {
  const GameObject& owner = OwnerOf(object);
  // The owner is asked, so a component of a template is refused as well.
  if (owner.IsTemplate()) throw Error("'{}' is part of a template and cannot be destroyed", object.Name());
  if (&object == &owner.GetTransform()) throw Error("the transform of '{}' goes only with its object", object.Name());
}

}  // namespace

void Destroy(Ref<Object> object, float delay) {
  if (!object) return;
  CheckDestructible(*object);
  // At time 10 a delay of 2 makes the call due at 12; it then runs the checks again and joins the
  // queue. A delay of 0 or less joins it now.
  if (delay > 0) {
    Schedule::DelayedCalls().Add(
        {.call = {object.Get(), [](Object& self) { Destroy(self); }}, .due = Time::Now() + delay});
  } else {
    Lifecycle::DestroyLater(object);
  }
}

void DestroyImmediate(Ref<Object> object) {
  if (!object) return;
  CheckDestructible(*object);
  if (auto* component = dynamic_cast<Component*>(object.Get())) {
    Lifecycle::DestroyNow(*component);
  } else {
    Lifecycle::DestroyNow(static_cast<GameObject&>(*object));
  }
}

void DontDestroyOnLoad(Ref<Object> object) {
  GameObject& owner = OwnerOf(*object);
  if (owner.GetTransform().Parent() || owner.IsTemplate()) {
    Log::Warning("'{}' is not a root of a scene, so it cannot be kept across scene loads", owner.Name());
  } else {
    Lifecycle::Move(owner.GetTransform(), nullptr, &Scenes::Persistent());
  }
}

}  // namespace Engine
