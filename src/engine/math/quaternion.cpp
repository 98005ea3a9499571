/*
 * Builds rotations from angles, axes and directions, reads them back as Euler angles and blends
 * between them. The conversions at the top mind the order of components: glm's constructor takes w
 * first, while Quaternion keeps it last.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// Brings the result of atan2 into one positive turn: -90 degrees becomes 270, and -0.00005 becomes
// 0.
float ToDegrees360(double radians) {
  constexpr double kRoundingNoise = 1e-4;  // A hair under zero reads as 0, not as 360.
  const double degrees = glm::degrees(radians);
  if (degrees < -kRoundingNoise) return static_cast<float>(degrees + 360);
  return degrees > 0 ? static_cast<float>(degrees) : 0;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  const Vector3 half = degrees * (Mathf::kDeg2Rad / 2);
  // The rightmost factor acts first. EulerAngles takes apart this same order, so the two have to
  // change together.
  return Quaternion{0, std::sin(half.y), 0, std::cos(half.y)} * Quaternion{std::sin(half.x), 0, 0, std::cos(half.x)} *
         Quaternion{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  axis = Normalized(axis);
  return axis == Vector3{} ? Quaternion{} : FromGlm(glm::angleAxis(degrees * Mathf::kDeg2Rad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3{} || !IsFinite(forward)) return {};
  const Vector3 right = Normalized(Cross(Normalized(up), forward));
  // With `up` along `forward` there is no sideways axis, so the shortest turn serves.
  if (right == Vector3{}) return FromToRotation(Vector3::Forward(), forward);
  // The columns are where +x, +y and +z go; the second cross product is `up` made square to
  // `forward`.
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == Vector3{} || to == Vector3{}) return {};
  // atan2 stays accurate near 0 and 180 degrees, where an arc cosine would not.
  return AngleAxis(std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Mathf::kRad2Deg, TurningAxis(from, to));
}

Vector3 Quaternion::EulerAngles() const {
  // glm indexes by column, so m[2] is the turned +z: (sin yaw * cos pitch, -sin pitch, cos yaw *
  // cos pitch).
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
  const double cos_pitch = std::hypot(m[2][0], m[2][2]);
  const float pitch = ToDegrees360(std::atan2(-m[2][1], cos_pitch));
  // Looking straight up or down, yaw and roll are one turn: call it yaw.
  if (cos_pitch < 1e-5) return {pitch, ToDegrees360(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, ToDegrees360(std::atan2(m[2][0], m[2][2])), ToDegrees360(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Normalized(Quaternion q) {
  const float length = std::sqrt(Dot(q, q));
  if (length <= kVectorEpsilon || !std::isfinite(length)) return {};
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

float Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = Inverse(a) * b;
  // q and -q are the same rotation; the absolute value picks the shorter turn.
  return 2 * std::atan2(Magnitude(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * Mathf::kRad2Deg;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // A negative dot product means the long way round, so `b` is added with its sign flipped.
  return Normalized(FromGlm(ToGlm(a) * (1 - t) + ToGlm(b) * (Dot(a, b) < 0 ? -t : t)));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  return Normalized(FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Mathf::Clamp01(t))));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit is clamped by Slerp and
  // stays at `from`.
  return angle <= max_degrees || angle == 0 ? to : Slerp(from, to, max_degrees / angle);
}

Vector3 TurningAxis(Vector3 from, Vector3 to) {
  // The second candidate is the up axis less its part along `from`. It vanishes when `from` is
  // itself vertical, and then the right axis is perpendicular.
  for (const Vector3 candidate : {Cross(from, to), Vector3::Up() - from * from.y}) {
    if (const Vector3 axis = Normalized(candidate); axis != Vector3{}) return axis;
  }
  return Vector3::Right();
}

}  // namespace Engine
