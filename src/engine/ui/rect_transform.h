// A transform that is a rectangle, anchored in its parent's.
#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Its position is its pivot, and y is upward. Under a parent that is no rectangle, the anchors lie on its origin.
class RectTransform : public Transform {
 public:
  static void Describe(Type<RectTransform>& type);

  /// From the anchors to the pivot.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  /// How much larger it is than the space between its anchors: its size, while they coincide.
  Vector2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vector2 size) { Change(m_sizeDelta, size); }
  /// Fractions of the parent's rectangle.
  Vector2 AnchorMin() const { return m_anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Change(m_anchorMin, anchor); }
  Vector2 AnchorMax() const { return m_anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Change(m_anchorMax, anchor); }
  Vector2 Pivot() const { return m_pivot; }
  void SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }

  /// In its own space.
  Rect GetRect() const;
  /// Right even while its position has yet to follow a change above.
  Matrix4 ToParent() const;
  /// Brings its position, and those of the active rectangles below it, up to date. A canvas does so every frame.
  void RebuildLayout();

 protected:
  void OnParentChanged(bool kept_world_pose) override;

 private:
  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  void Change(Vector2& setting, Vector2 value);

  Vector2 m_anchoredPosition;
  Vector2 m_sizeDelta{100, 100};
  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_placedAt;  // The local position that the anchors last gave; at any other, it has been moved since.
};

/// Null for a plain transform.
inline RectTransform* AsRect(Transform& transform) { return dynamic_cast<RectTransform*>(&transform); }

}  // namespace Engine
