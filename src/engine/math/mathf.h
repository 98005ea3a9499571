// Scalar helpers, with every degenerate case defined.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace Engine::Mathf {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg2Rad = kPi / 180;
constexpr float kRad2Deg = 180 / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Truncates toward zero and saturates; NaN gives 0. The only way from a float to an integer.
template <std::integral Integer = int, std::floating_point Real>
constexpr Integer ToInt(Real value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

inline int FloorToInt(std::floating_point auto value) { return ToInt(std::floor(value)); }
inline int CeilToInt(std::floating_point auto value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline auto Round(std::floating_point auto value) { return std::nearbyint(value); }
inline int RoundToInt(std::floating_point auto value) { return ToInt(Round(value)); }

/// The lower bound is tested first, so the bounds may be crossed. NaN passes through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  if (value < low) return low;
  return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// From 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

inline float MoveTowards(float current, float target, float max_delta) {
  return std::abs(target - current) <= max_delta ? target : current + Sign(target - current) * max_delta;
}

/// Wraps into [0, length]; 0 when the length is 0.
inline float Repeat(float value, float length) {
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

/// The shortest turn in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline bool Approximately(float a, float b) { return std::abs(b - a) <= 1e-6f * std::fmax(std::abs(a), std::abs(b)); }

}  // namespace Engine::Mathf
