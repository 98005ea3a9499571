/*
 * Computes headings, turns, distances and tolerant comparisons, mostly with y left out, and lists
 * them for reflection. Headings are radians in the xz plane: Vector3Rotato finds one with atan2,
 * adds the turn and goes back through RadianToVector3. GetAngle differs, since it compares whole
 * look rotations and answers in degrees. No function keeps state, so calls may come in any order.
 */
#include "framework/utils/math_utils.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/math/quaternion.h"
#include "engine/reflect/type.h"

namespace Framework {
namespace {

using Engine::Vector3;

constexpr double kAngleTolerance = 0.01;
constexpr float kAxisTolerance = 0.001f;
constexpr double kFloatTolerance = 0.0001;
// Compared with a squared length, so it stands for a distance of 0.01.
constexpr float kSquaredGroundTolerance = 0.0001f;
// The dot is the cosine of half the angle, so turns under about 0.16 degrees count as none.
constexpr float kSameRotationDot = 0.999999f;

}  // namespace

void MathUtils::Describe(Engine::Type<MathUtils>& type) {
  type.Static("RadianToVector3", &RadianToVector3)
      .Static("Vector3ToAngle", &Vector3ToAngle)
      .Static("IfAngleChanged", &IfAngleChanged)
      .Static("GetAngle", &GetAngle)
      .Static("Vector3Rotato", &Vector3Rotato)
      .Static("Length", &Length)
      .Static("GetDistance", &GetDistance)
      .Static("GetDistanceProx", &GetDistanceProx)
      .Static("GetMax", &GetMax)
      .Static("GetMin", &GetMin)
      .Static("Vector3Equal", &Vector3Equal)
      .Static("Vector3EqualRejectY", &Vector3EqualRejectY)
      .Static("floatEqual", &floatEqual)
      .Static("IsXZEqual", &IsXZEqual)
      .Static("IsLessThen", &IsLessThen)
      .Static("GetVector3ByString", &GetVector3ByString);
}

Vector3 MathUtils::RadianToVector3(float radian) { return {std::cos(radian), 0, std::sin(radian)}; }

float MathUtils::Vector3ToAngle(Vector3 v) {
  const float angle = std::atan2(v.z, v.x);
  // atan2 answers from -pi to pi, so a heading along -z moves from -pi/2 to 3pi/2.
  return angle < 0 ? angle + 2 * Engine::Mathf::kPi : angle;
}

bool MathUtils::IfAngleChanged(double newAngle, double oldAngle) {
  return std::abs(newAngle - oldAngle) >= kAngleTolerance;
}

float MathUtils::GetAngle(Vector3 dir1, Vector3 dir2) {
  const float dot = Dot(Engine::Quaternion::LookRotation(dir1), Engine::Quaternion::LookRotation(dir2));
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
  // keeps a rounding excess from making acos answer NaN. A dot of 0.7071 gives 2 * 45 = 90
  // degrees.
  return dot > kSameRotationDot ? 0 : 2 * std::acos(std::min(std::abs(dot), 1.0f)) * Engine::Mathf::kRad2Deg;
}

Vector3 MathUtils::Vector3Rotato(Vector3 pos, float angle) {
  const Vector3 turned = RadianToVector3(std::atan2(pos.z, pos.x) + angle) * Length(pos.x, pos.z);
  return {turned.x, pos.y, turned.z};
}

float MathUtils::GetDistanceProx(Vector3 pos1, Vector3 pos2) {
  return std::max(std::abs(pos1.x - pos2.x), std::abs(pos1.z - pos2.z));
}

float MathUtils::GetMax(float p1, float p2, float p3, float p4) { return std::max({p1, p2, p3, p4}); }

float MathUtils::GetMin(float p1, float p2, float p3, float p4) { return std::min({p1, p2, p3, p4}); }

bool MathUtils::Vector3Equal(Vector3 src, Vector3 dest) {
  return Vector3EqualRejectY(src, dest) && std::abs(src.y - dest.y) <= kAxisTolerance;
}

bool MathUtils::Vector3EqualRejectY(Vector3 src, Vector3 dest) {
  return std::abs(src.x - dest.x) <= kAxisTolerance && std::abs(src.z - dest.z) <= kAxisTolerance;
}

bool MathUtils::floatEqual(float src, float dest) { return double{std::abs(src - dest)} <= kFloatTolerance; }

bool MathUtils::IsXZEqual(Vector3 pos1, Vector3 pos2) {
  // Both axes share one limit: 0.008 off in each sums to 0.000128 and fails, though neither
  // reaches 0.01.
  return SqrMagnitude((pos1 - pos2).XZ()) < kSquaredGroundTolerance;
}

Vector3 MathUtils::GetVector3ByString(std::optional<std::string_view> str, Vector3 defaultValue) {
  if (!str || str->empty()) return defaultValue;
  const std::vector<std::string_view> parts = Engine::Split(*str, ':');
  const auto part = [&](size_t index, float fallback) {
    // With the default (1, 2, 3), "5:abc" gives (5, 0, 3).
    return index < parts.size() ? Engine::TryParse<float>(parts[index]).value_or(0) : fallback;
  };
  return {part(0, defaultValue.x), part(1, defaultValue.y), part(2, defaultValue.z)};
}

}  // namespace Framework
