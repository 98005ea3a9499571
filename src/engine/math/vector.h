// Vectors of two, three and four floats. Space is left-handed: +x right, +y up, +z forward.
#pragma once

#include <string>

#include "engine/math/mathf.h"

namespace Engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  static constexpr Vector2 One() { return {1, 1}; }

  /// Exact; see `Approximately`.
  friend constexpr bool operator==(Vector2, Vector2) = default;
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float k) { return {v.x * k, v.y * k}; }
  friend constexpr Vector2 operator/(Vector2 v, float k) { return {v.x / k, v.y / k}; }
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }

  constexpr Vector2 XY() const { return {x, y}; }
  /// The place on the ground plane.
  constexpr Vector2 XZ() const { return {x, z}; }

  /// Exact; see `Approximately`.
  friend constexpr bool operator==(Vector3, Vector3) = default;
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
  friend constexpr Vector3 operator/(Vector3 v, float k) { return {v.x / k, v.y / k, v.z / k}; }
};

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector3 XYZ() const { return {x, y, z}; }

  friend constexpr bool operator==(Vector4, Vector4) = default;
  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator*(Vector4 v, float k) { return {v.x * k, v.y * k, v.z * k, v.w * k}; }
  friend constexpr Vector4 operator/(Vector4 v, float k) { return {v.x / k, v.y / k, v.z / k, v.w / k}; }
};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// Component by component.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vector2 Min(Vector2 a, Vector2 b) { return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y}; }
inline Vector2 Max(Vector2 a, Vector2 b) { return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y}; }
inline Vector3 Min(Vector3 a, Vector3 b) {
  return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
}
inline Vector3 Max(Vector3 a, Vector3 b) {
  return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y, b.z > a.z ? b.z : a.z};
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The point of the ground plane, or `height` above it, whose x and z are those of `ground`.
constexpr Vector3 OnGround(Vector2 ground, float height = 0) { return {ground.x, height, ground.y}; }

template <class V>
concept AnyVector = std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>;

/// Shorter than this, a vector has no direction.
constexpr float kVectorEpsilon = 1e-5f;

template <AnyVector V>
constexpr V operator-(V v) {
  return v * -1.0f;
}
template <AnyVector V>
constexpr V operator*(float k, V v) {
  return v * k;
}
template <AnyVector V>
constexpr V& operator+=(V& a, std::type_identity_t<V> b) {
  return a = a + b;
}
template <AnyVector V>
constexpr V& operator-=(V& a, std::type_identity_t<V> b) {
  return a = a - b;
}
template <AnyVector V>
constexpr V& operator*=(V& v, float k) {
  return v = v * k;
}
template <AnyVector V>
constexpr V& operator/=(V& v, float k) {
  return v = v / k;
}

template <AnyVector V>
constexpr float SqrMagnitude(V v) {
  return Dot(v, v);
}
template <AnyVector V>
float Magnitude(V v) {
  return std::sqrt(SqrMagnitude(v));
}
template <AnyVector V>
float Distance(V a, V b) {
  return Magnitude(a - b);
}
/// No component is NaN or infinite.
template <AnyVector V>
constexpr bool IsFinite(V v) {
  return v - v == V{};
}
/// Closer than `kVectorEpsilon`.
template <AnyVector V>
constexpr bool Approximately(V a, V b) {
  return SqrMagnitude(a - b) < kVectorEpsilon * kVectorEpsilon;
}

/// Zero for a vector with no direction.
template <AnyVector V>
V Normalized(V v) {
  const float length = Magnitude(v);
  return length > kVectorEpsilon ? v / length : V{};
}

template <AnyVector V>
constexpr V LerpUnclamped(V a, V b, float t) {
  return a + (b - a) * t;
}
template <AnyVector V>
constexpr V Lerp(V a, V b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

template <AnyVector V>
V MoveTowards(V current, V target, float max_distance) {
  const V way = target - current;
  const float length = Magnitude(way);
  return length <= max_distance || length == 0 ? target : current + way / length * max_distance;
}

/// Degrees from 0 to 180; 0 when either is zero.
template <AnyVector V>
float Angle(V a, V b) {
  const float lengths = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  return lengths < 1e-15f ? 0 : std::acos(Mathf::Clamp(Dot(a, b) / lengths, -1, 1)) * Mathf::kRad2Deg;
}

/// Turns `current` toward `target` by at most `max_radians`, and changes its length by at most `max_length_change`.
/// Opposite vectors turn about the up axis where they can; a zero vector moves straight.
Vector3 RotateTowards(Vector3 current, Vector3 target, float max_radians, float max_length_change);

/// "(1.00, 2.00, 3.00)"
std::string ToText(Vector2 v);
std::string ToText(Vector3 v);
std::string ToText(Vector4 v);

}  // namespace Engine
