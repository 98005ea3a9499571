/*
 * Walks a line once and replaces its inner corners, keeping the two end points. Both public
 * functions share that walk and differ only in what they emit for a corner: two points, or three
 * for sharp turns alone.
 */
#include "framework/utils/line_smoothing.h"

namespace Framework {
namespace {

using Engine::Vector2;

struct Corner {
  Vector2 point;
  Vector2 in;
  Vector2 out;

  // Neighbouring corners each take `distance` from their common side, so a side of 10 with
  // distance 4 keeps 2, while distance 5 leaves the corner alone. Repeated points have a side of
  // length 0 and fail too, so no zero vector gets normalized.
  bool HasRoom(float distance) const { return Magnitude(in) > 2 * distance && Magnitude(out) > 2 * distance; }
  Vector2 Before(float distance) const { return point - Normalized(in) * distance; }
  Vector2 After(float distance) const { return point + Normalized(out) * distance; }
};

/// `emit(corner, result)` appends what stands for one corner.
template <class Emit>
Polyline ReplaceCorners(const Polyline& path, Emit emit) {
  if (path.size() < 3) return path;
  Polyline result{path.front()};
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    // Sides are measured on the original path, so earlier replacements do not affect later
    // corners.
    emit(Corner{path[i], path[i] - path[i - 1], path[i + 1] - path[i]}, result);
  }
  result.push_back(path.back());
  return result;
}

}  // namespace

Polyline CutCorners(const Polyline& path, float distance) {
  return ReplaceCorners(path, [&](const Corner& corner, Polyline& result) {
    if (!corner.HasRoom(distance)) return result.push_back(corner.point);
    // With distance 2, the corner (10, 0) between (0, 0) and (10, 10) becomes (8, 0) and (10, 2).
    result.insert(result.end(), {corner.Before(distance), corner.After(distance)});
  });
}

Polyline RoundSharpCorners(const Polyline& path, float distance, float least_degrees) {
  return ReplaceCorners(path, [&](const Corner& corner, Polyline& result) {
    // The angle between the two directions of travel: 0 when going straight on, 90 at a
    // right-angled turn.
    const bool isSharp = Angle(corner.in, corner.out) >= least_degrees;
    if (!isSharp || !corner.HasRoom(distance)) return result.push_back(corner.point);
    const Vector2 before = corner.Before(distance);
    const Vector2 after = corner.After(distance);
    // For (8, 0) and (10, 2) around the corner (10, 0), the midpoint is (9, 1) and the middle
    // point (9.5, 0.5).
    result.insert(result.end(), {before, ((before + after) / 2 + corner.point) / 2, after});
  });
}

}  // namespace Framework
