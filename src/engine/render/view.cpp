/*
 * Finds the inward planes of a view-projection matrix, and builds views from a pose or a ready
 * matrix.
 */
#include "engine/render/view.h"

namespace Engine {

Frustum Frustum::Of(const Matrix4& view_projection) {
  Frustum frustum;
  const Vector4 w = view_projection.Row(3);
  for (int side = 0; side < 6; ++side) {
    const Vector4 axis = view_projection.Row(side / 2);
    // A point is inside while -w <= axis <= w, so neither combination is negative there; side 5
    // gives w minus row 2, the far plane.
    const Vector4 plane = side % 2 == 0 ? w + axis : w - axis;
    const float length = Magnitude(plane.XYZ());
    // With a near plane very close and a far one very distant, the far plane rounds to nothing, and then bars nothing.
    frustum.planes[side] = length == 0 ? Plane{{}, 0} : Plane{plane.XYZ() / length, plane.w / length};
  }
  return frustum;
}

View View::At(Vector3 position, Quaternion rotation, const Matrix4& projection) {
  const Vector3 right = rotation * Vector3::Right();
  const Vector3 up = rotation * Vector3::Up();
  const Vector3 forward = rotation * Vector3::Forward();
  const auto row = [&](Vector3 axis) { return Vector4{axis.x, axis.y, axis.z, -Dot(axis, position)}; };
  const Matrix4 rows{{row(right), row(up), row(-forward), Vector4{0, 0, 0, 1}}};
  return {rows.Transposed(), projection, position, right, up, forward};
}

View View::Of(const Matrix4& world_to_view, const Matrix4& projection) {
  // The inverse's columns are the viewer's axes and position in the world; the third points
  // backwards, hence the minus.
  const auto axes = world_to_view.Inverse().columns;
  return {world_to_view, projection, axes[3].XYZ(), axes[0].XYZ(), axes[1].XYZ(), -axes[2].XYZ()};
}

}  // namespace Engine
