/*
 * Builds transforms and projections, and reads, inverts and transposes matrices, with glm doing
 * the heavier work. Matrix4 and glm::mat4 both hold sixteen floats by columns, so the conversions
 * copy the bits without reordering.
 */
#include "engine/math/matrix.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/base/error.h"

namespace Engine {
namespace {

// Maps a row to the member that holds it: Get(1, 3) reads columns[3].y.
constexpr std::array kComponents{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

glm::mat4 ToGlm(const Matrix4& m) { return std::bit_cast<glm::mat4>(m); }
Matrix4 FromGlm(const glm::mat4& m) { return std::bit_cast<Matrix4>(m); }

}  // namespace

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const auto [x, y, z, w] = rotation;
  // The first three columns are the turned axes, each times its scale. This needs a unit
  // quaternion. A quarter turn about z has z * z = w * z = 0.5, so the first column is (0, 1, 0).
  return {{Vector4{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0} * scale.x,
           Vector4{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0} * scale.y,
           Vector4{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0} * scale.z,
           Vector4{position.x, position.y, position.z, 1}}};
}

Matrix4 Matrix4::Perspective(float vertical_fov_degrees, float aspect, float near, float far) {
  // The angle spans the whole height, hence the half: 90 degrees with near 1 gives a half height
  // of 1.
  const float half_height = near * std::tan(vertical_fov_degrees * Mathf::kDeg2Rad / 2);
  const float half_width = half_height * aspect;
  return FromGlm(glm::frustumRH_NO(-half_width, half_width, -half_height, half_height, near, far));
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
  return FromGlm(glm::orthoRH_NO(left, right, bottom, top, near, far));
}

float Matrix4::Get(int row, int column) const { return At(columns, column).*At(kComponents, row); }
void Matrix4::Set(int row, int column, float value) { At(columns, column).*At(kComponents, row) = value; }
Vector4 Matrix4::Row(int row) const { return {Get(row, 0), Get(row, 1), Get(row, 2), Get(row, 3)}; }

Matrix4 Matrix4::Inverse() const {
  const Matrix4 inverse = FromGlm(glm::inverse(ToGlm(*this)));
  // A zero determinant shows up as infinities or NaN after the division.
  for (const Vector4& column : inverse.columns) {
    if (!IsFinite(column)) return FromGlm(glm::mat4(0));
  }
  return inverse;
}

Matrix4 Matrix4::Transposed() const { return FromGlm(glm::transpose(ToGlm(*this))); }

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
  const Vector4 projected = *this * Vector4{point.x, point.y, point.z, 1};
  return projected.w == 0 ? Vector3{} : projected.XYZ() / projected.w;
}

}  // namespace Engine
