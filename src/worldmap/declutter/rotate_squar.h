// Rectangles on the ground that are turned by 45 degrees, and so look like diamonds from the map's camera.
#pragma once

#include <array>

#include "engine/base/shared.h"
#include "engine/math/vector.h"

namespace WorldMap {

/// Two shapes overlap when one holds a corner of the other; those that only cross, or coincide, do not.
class RotateSquar {
 public:
  static void Describe(Engine::Type<RotateSquar>& type);

  static constexpr float ERROR_VALUE = 0.001f;

  /// `pos` is the centre's x and z.
  explicit RotateSquar(Engine::Vector2 pos = {}, Engine::Vector2 size = Engine::Vector2::One()) {
    UpdateRect(pos, size);
  }
  void UpdateRect(Engine::Vector2 pos, Engine::Vector2 size);

  bool Overlaps(const RotateSquar& other) const { return IsOverlaps(*this, other) || IsOverlaps(other, *this); }
  /// Whether a corner of `rect1` lies inside `rect0` by more than `ERROR_VALUE`.
  static bool IsOverlaps(const RotateSquar& rect0, const RotateSquar& rect1);
  /// The border counts as inside.
  bool Contains(const RotateSquar& other) const;

 protected:
  /// The border counts as inside.
  bool Holds(Engine::Vector2 localCorner) const;

  std::array<Engine::Vector2, 4> m_world_corners;
  std::array<Engine::Vector2, 4> m_local_corners;  // In the frame that is turned back.

 private:
  Engine::Vector2 LocalMin() const { return m_local_corners[2]; }
  Engine::Vector2 LocalMax() const { return {m_local_corners[1].x, m_local_corners[0].y}; }
};

/// The same shape with no margin: a corner on the border overlaps.
class RotateRect : private RotateSquar {
 public:
  using RotateSquar::RotateSquar;
  using RotateSquar::UpdateRect;

  bool Overlaps(const RotateRect& other) const { return IsOverlaps(*this, other) || IsOverlaps(other, *this); }
  static bool IsOverlaps(const RotateRect& rect0, const RotateRect& rect1);
  bool Contains(const RotateRect& other) const { return RotateSquar::Contains(other); }
};

}  // namespace WorldMap
