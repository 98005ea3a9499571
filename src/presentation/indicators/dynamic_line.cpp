/*
 * Sets the length of an arrow from the distance between its object and the target. Each update
 * clamps that distance, stretches the shaft to suit and puts the head at its end.
 */
#include "presentation/indicators/dynamic_line.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type.h"

namespace Presentation {
namespace {

constexpr float kVisibleShareOfHead = 0.96f;

}  // namespace

void DynamicLine::Describe(Engine::Type<DynamicLine>& type) {
  using Engine::kVisibleToLua;
  type.Field("ArrowHead", &DynamicLine::ArrowHead, kVisibleToLua)
      .Field("ArrowBody", &DynamicLine::ArrowBody, kVisibleToLua)
      .Field("Minimum_Range", &DynamicLine::Minimum_Range)
      .Field("range", &DynamicLine::range, kVisibleToLua)
      .Field("width", &DynamicLine::width, kVisibleToLua)
      .Field("initalBodyScale", &DynamicLine::initalBodyScale)
      .Method("Get3DMousePosition", &DynamicLine::Get3DMousePosition);
}

void DynamicLine::Update() {
  Engine::Transform& transform = GetTransform();
  if (transform.LocalScale().x != width) transform.SetLocalScale({width, width, 1});

  // Leaves room for the head within the range. A collider 2 wide takes off 0.96, so a range of 5
  // allows 4.04.
  const float longest = range - ArrowHeadDistance();
  const float length =
      Engine::Mathf::Clamp(Distance(transform.Position(), Get3DMousePosition()), Minimum_Range, longest);
  // The shaft's scale grows faster than its length. With limits of 1 and 4, a length of 1 gives 1,
  // 2.5 gives 4.5 and 4 gives 8.
  const float stretch = Remap(length, {Minimum_Range, longest, Minimum_Range, 2 * longest});
  // Starts from the initial scale each time, so stretches do not build up over frames.
  ArrowBody->GetTransform().SetLocalScale(Scale(initalBodyScale, {1, stretch, 1}));
  ArrowHead->GetTransform().SetLocalPosition({0, 0, length});
}

float DynamicLine::ArrowHeadDistance() const {
  return ArrowHead->GetComponent<Engine::BoxCollider>()->size.x / 2 * kVisibleShareOfHead;
}

float DynamicLine::Remap(float value, Engine::Vector4 remap) {
  // Equal bounds would divide by zero below.
  if (remap.x == remap.y) return remap.z;
  return Engine::Mathf::LerpUnclamped(remap.z, remap.w, (value - remap.x) / (remap.y - remap.x));
}

}  // namespace Presentation
