/*
 * Tests rectangles turned by 45 degrees for overlap and containment. UpdateRect computes the
 * corners on the ground and again in a frame turned back, where the sides run along the axes and
 * the tests become plain comparisons with a minimum and a maximum.
 */
#include "worldmap/declutter/rotate_squar.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace WorldMap {
namespace {

using Engine::Vector2;

constexpr float sin45 = 0.70721f;  // Content is laid out against this value, not the exact one.

}  // namespace

void RotateSquar::Describe(Engine::Type<RotateSquar>& type) {
  type.Constructor<Vector2, Vector2>()
      .Field("m_world_corners", &RotateSquar::m_world_corners, Engine::kReadOnlyInLua)
      .Field("m_local_corners", &RotateSquar::m_local_corners, Engine::kReadOnlyInLua)
      .Method("UpdateRect", &RotateSquar::UpdateRect)
      .Method("Overlaps", &RotateSquar::Overlaps)
      .Method("Contains", &RotateSquar::Contains);
}

void RotateSquar::UpdateRect(Vector2 pos, Vector2 size) {
  const float hx = size.x * 0.5f * sin45;
  const float hz = size.y * 0.5f * sin45;
  // The order matters: LocalMin reads corner 2, and LocalMax takes x from corner 1 and y from
  // corner 0.
  m_world_corners = {{{pos.x + hz - hx, pos.y + hz + hx},
                      {pos.x + hz + hx, pos.y + hz - hx},
                      {pos.x - hz + hx, pos.y - hz - hx},
                      {pos.x - hz - hx, pos.y - hz + hx}}};
  std::ranges::transform(m_world_corners, m_local_corners.begin(), [](Vector2 corner) {
    // Size (2, 4) at the origin gives about -2 to 2 in local x and -1 to 1 in local y, so size.y
    // runs along local x.
    return Vector2{corner.x + corner.y, corner.y - corner.x} * sin45;
  });
}

bool RotateSquar::IsOverlaps(const RotateSquar& rect0, const RotateSquar& rect1) {
  const Vector2 min = rect0.LocalMin();
  const Vector2 max = rect0.LocalMax();
  return std::ranges::any_of(rect1.m_local_corners, [&](Vector2 corner) {
    // With a maximum x of 2, a corner at 1.9995 does not count, so icons that barely touch both
    // stay.
    return min.x < corner.x - ERROR_VALUE && max.x > corner.x + ERROR_VALUE && min.y < corner.y - ERROR_VALUE &&
           max.y > corner.y + ERROR_VALUE;
  });
}

bool RotateSquar::Contains(const RotateSquar& other) const {
  return std::ranges::all_of(other.m_local_corners, [this](Vector2 corner) { return Holds(corner); });
}

bool RotateSquar::Holds(Vector2 localCorner) const {
  const Vector2 min = LocalMin();
  const Vector2 max = LocalMax();
  return localCorner.x >= min.x && localCorner.x <= max.x && localCorner.y >= min.y && localCorner.y <= max.y;
}

bool RotateRect::IsOverlaps(const RotateRect& rect0, const RotateRect& rect1) {
  return std::ranges::any_of(rect1.m_local_corners, [&](Vector2 corner) { return rect0.Holds(corner); });
}

}  // namespace WorldMap
