/*
 * Changes parts of a transform by reading the present vector, replacing some components and
 * writing the whole vector back. The object helpers clone an object beside its original, spell out
 * its path, and fetch or add a component by runtime type. No state is kept between calls.
 */
#include "framework/extensions/object_extensions.h"

#include "framework/extensions/value_extensions.h"

namespace Framework {

using Engine::Transform;
using Engine::Vector3;

void TransformX::SetLocalPosition(Transform& xform, std::span<const float> coords) {
  // Starting from the present value keeps the components that `coords` leaves out: (1, 2, 3) with
  // {9} becomes (9, 2, 3). Too many values throw in `Set`, before the transform is written.
  Vector3 position = xform.LocalPosition();
  Vector3X::Set(position, coords);
  xform.SetLocalPosition(position);
}

void TransformX::SetLocalScale(Transform& xform, std::span<const float> coords) {
  Vector3 scale = xform.LocalScale();
  Vector3X::Set(scale, coords);
  xform.SetLocalScale(scale);
}

void TransformX::SetLocalPosition(Transform& xform, Vector3 pos, bool includeZ) {
  xform.SetLocalPosition({pos.x, pos.y, includeZ ? pos.z : xform.LocalPosition().z});
}

void TransformX::SetPosition(Transform& xform, Vector3 pos, bool includeZ) {
  xform.SetPosition({pos.x, pos.y, includeZ ? pos.z : xform.Position().z});
}

void TransformX::Flip(Transform& xform, bool isHorizontal) {
  // The factors multiply the present scale, so its size survives and a second flip undoes the
  // first: (2, 3, 1) turns into (-2, 3, 1) and back.
  xform.SetLocalScale(Scale(xform.LocalScale(), isHorizontal ? Vector3{-1, 1, 1} : Vector3{1, -1, 1}));
}

void TransformX::Reset(Transform& xform) {
  xform.SetLocalPosition({});
  xform.SetLocalScale(Vector3::One());
  xform.SetLocalRotation({});
}

void TransformX::CopyFrom(Transform& xform, const Transform& rhs) {
  xform.SetLocalPosition(rhs.LocalPosition());
  xform.SetLocalScale(rhs.LocalScale());
  xform.SetLocalRotation(rhs.LocalRotation());
}

void TransformX::SetLocal(Transform& xform, float Vector3::*axis, float value) {
  Vector3 position = xform.LocalPosition();
  // The member pointer selects the one component to replace. `AdjustLocalX` with 2 at x = 3
  // arrives here with 5.
  position.*axis = value;
  xform.SetLocalPosition(position);
}

Engine::Ref<Engine::GameObject> GameObjectX::Clone(Engine::Ref<Engine::GameObject> obj) {
  return obj ? Engine::Instantiate(*obj, obj->GetTransform().Parent()) : nullptr;
}

std::string GameObjectX::GetPath(Engine::Ref<Engine::GameObject> obj) {
  if (!obj) return "";
  const auto parent = obj->GetTransform().Parent();
  // The recursion climbs to the root before any name is joined, so "hand" under "arm" under "body"
  // gives "body/arm/hand".
  return parent ? GetPath(parent->GetGameObject()) + "/" + obj->Name() : obj->Name();
}

Engine::Ref<Engine::Component> EngineObjectExtension::GetOrAddComponent(Engine::GameObject& gameObject,
                                                                        const Engine::TypeInfo& type) {
  const auto found = gameObject.GetComponent(type);
  // A component is added only when the lookup finds none, so an existing one is reused.
  return found ? found : gameObject.AddComponent(type);
}

}  // namespace Framework
