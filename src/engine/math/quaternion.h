// Rotations. Angles are degrees; a positive turn about y takes +z toward +x.
#pragma once

#include "engine/math/vector.h"

namespace Engine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  /// Turns about z, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  /// No turn for a zero axis.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// Takes +z to `forward`, with +y as near to `up` as can be. No turn for a zero direction.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  /// The shortest turn from one direction to another.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  /// Each in [0, 360).
  Vector3 EulerAngles() const;

  friend constexpr bool operator==(Quaternion, Quaternion) = default;

  /// First `b`, then `a`.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }

  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 twice = Cross(axis, v) * 2;
    return v + twice * q.w + Cross(axis, twice);
  }
};

constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// No turn for a zero or non-finite quaternion.
Quaternion Normalized(Quaternion q);
/// Degrees from 0 to 180.
float Angle(Quaternion a, Quaternion b);

/// These take the short way round; all but the unclamped one hold `t` between 0 and 1.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees);

/// The unit axis of the shortest turn between two unit vectors; for parallel ones, the up axis where that serves.
Vector3 TurningAxis(Vector3 from, Vector3 to);

}  // namespace Engine
