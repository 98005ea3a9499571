// 4 x 4 matrices, laid out as OpenGL takes them: by columns, applied to column vectors.
#pragma once

#include <array>

#include "engine/math/quaternion.h"

namespace Engine {

struct Matrix4 {
  std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  /// Scales, then turns, then moves.
  static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  /// Both projections are OpenGL's: they look down -z and give depths from -1 to 1.
  static Matrix4 Perspective(float vertical_fov_degrees, float aspect, float near, float far);
  static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);

  /// Throws when an index is outside 0 to 3.
  float Get(int row, int column) const;
  void Set(int row, int column, float value);
  Vector4 Row(int row) const;
  /// The sixteen floats.
  const float* Data() const { return &columns[0].x; }

  /// All zero when there is no inverse.
  Matrix4 Inverse() const;
  Matrix4 Transposed() const;

  Vector3 Translation() const { return columns[3].XYZ(); }
  Vector3 MultiplyVector(Vector3 v) const {
    return columns[0].XYZ() * v.x + columns[1].XYZ() * v.y + columns[2].XYZ() * v.z;
  }
  /// For a matrix that does not project.
  Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Translation(); }
  /// Divides by w; zero when w is 0.
  Vector3 ProjectPoint(Vector3 point) const;

  friend bool operator==(const Matrix4&, const Matrix4&) = default;
  friend Vector4 operator*(const Matrix4& m, Vector4 v) {
    return m.columns[0] * v.x + m.columns[1] * v.y + m.columns[2] * v.z + m.columns[3] * v.w;
  }
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    return {{a * b.columns[0], a * b.columns[1], a * b.columns[2], a * b.columns[3]}};
  }
};

}  // namespace Engine
