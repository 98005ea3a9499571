/*
 * Derives a rectangle's size and local position from its parent's rectangle, its anchors and its
 * pivot. `m_anchoredPosition` is the wanted offset and `m_placedAt` the local position last
 * computed from it; comparing the latter with the actual position tells whether something else has
 * moved the object. Setters go through `Change`, which keeps the offset and lays out the subtree
 * again.
 */
#include "engine/ui/rect_transform.h"

#include "engine/reflect/type.h"

namespace Engine {
namespace {

void LayOut(Transform& node) {
  // Not a no-op: setting the same offset recomputes the local position from the parent's present
  // size.
  if (RectTransform* rect = AsRect(node)) rect->SetAnchoredPosition(rect->AnchoredPosition());
  for (Transform& child : node.Children()) {
    if (child.GetGameObject().ActiveSelf()) LayOut(child);
  }
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchoredPosition", &RectTransform::m_anchoredPosition)
      .Field("m_placedAt", &RectTransform::m_placedAt)
      .Field("sizeDelta", &RectTransform::m_sizeDelta, &RectTransform::SetSizeDelta)
      .Field("anchorMin", &RectTransform::m_anchorMin, &RectTransform::SetAnchorMin)
      .Field("anchorMax", &RectTransform::m_anchorMax, &RectTransform::SetAnchorMax)
      .Field("pivot", &RectTransform::m_pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("rect", &RectTransform::GetRect)
      .Method("RebuildLayout", &RectTransform::RebuildLayout);
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector2 local = LocalPosition().XY();
  // With the anchor point at 50 and an offset of 10, `m_placedAt` is 60. If the object is then
  // moved to 75, the offset reads as 25.
  return local == m_placedAt ? m_anchoredPosition : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  m_anchoredPosition = position;
  m_placedAt = AnchorPoint() + position;
  if (LocalPosition().XY() != m_placedAt) SetLocalPosition({m_placedAt.x, m_placedAt.y, LocalPosition().z});
}

Rect RectTransform::GetRect() const {
  Vector2 size = m_sizeDelta;
  // A parent 200 wide, anchors at 0.25 and 0.75 and a delta of -20 give a width of 100 - 20 = 80.
  if (m_anchorMin != m_anchorMax) size += Scale(ParentRect().Size(), m_anchorMax - m_anchorMin);
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Matrix4 RectTransform::ToParent() const {
  const Vector2 place = AnchorPoint() + AnchoredPosition();
  return Matrix4::TRS({place.x, place.y, 0}, LocalRotation(), LocalScale());
}

void RectTransform::RebuildLayout() { LayOut(*this); }

void RectTransform::OnParentChanged(bool kept_world_pose) {
  // A kept world pose has fixed the local position, so the offset is derived from it; otherwise
  // the offset is carried over to the new parent.
  SetAnchoredPosition(kept_world_pose ? LocalPosition().XY() - AnchorPoint() : AnchoredPosition());
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = Parent() ? AsRect(*Parent()) : nullptr;
  return parent ? parent->GetRect() : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + Scale(parent.Size(), m_anchorMin + Scale(m_anchorMax - m_anchorMin, m_pivot));
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
  if (setting == value) return;
  // Must be read before the setting changes, because for a moved object it depends on the old
  // anchor point.
  const Vector2 position = AnchoredPosition();
  setting = value;
  SetAnchoredPosition(position);
  RebuildLayout();
}

}  // namespace Engine
