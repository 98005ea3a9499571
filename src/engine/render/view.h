// A point of view: where a picture is taken from, and what lies within it.
#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/math/matrix.h"

namespace Engine {

struct Frustum {
  static constexpr size_t kFar = 5;

  static Frustum Of(const Matrix4& view_projection);

  bool Contains(Vector3 point) const { return Touches({point, {}}); }
  /// May answer true for a box just outside a corner. False for a box that holds a NaN.
  bool Touches(const Bounds& box) const {
    for (const Plane& plane : planes) {
      const Vector3 n = plane.normal;
      const float reach = Dot({std::abs(n.x), std::abs(n.y), std::abs(n.z)}, box.extents);
      if (!(plane.DistanceTo(box.center) + reach >= 0)) return false;
    }
    return true;
  }

  /// Left, right, bottom, top, near, far; the normals point inward.
  std::array<Plane, 6> planes;
};

struct View {
  static View At(Vector3 position, Quaternion rotation, const Matrix4& projection);
  static View Of(const Matrix4& world_to_view, const Matrix4& projection);

  bool IsOrthographic() const { return projection.columns[2].w == 0; }
  /// The direction in which the viewer sees `point`.
  Vector3 DirectionTo(Vector3 point) const { return IsOrthographic() ? forward : Normalized(point - position); }

  Matrix4 worldToView;  // Looks down -z, as the projections expect.
  Matrix4 projection;
  Vector3 position;
  Vector3 right = Vector3::Right();
  Vector3 up = Vector3::Up();
  Vector3 forward = Vector3::Forward();
};

}  // namespace Engine
