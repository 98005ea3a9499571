// Angles, distances and tolerant comparisons on the ground plane.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace Framework {

/// Radians run from +x toward +z.
struct MathUtils {
  using Vector3 = Engine::Vector3;

  static void Describe(Engine::Type<MathUtils>& type);

  static Vector3 RadianToVector3(float radian);
  /// From 0 up to 2 pi.
  static float Vector3ToAngle(Vector3 v);
  static bool IfAngleChanged(double newAngle, double oldAngle);
  /// Degrees between the rotations that look along the two directions.
  static float GetAngle(Vector3 dir1, Vector3 dir2);
  /// Turns about the y axis by `angle` radians.
  static Vector3 Vector3Rotato(Vector3 pos, float angle);

  static float Length(float x, float z) { return Magnitude(Engine::Vector2{x, z}); }
  static float GetDistance(Vector3 pos1, Vector3 pos2) { return Distance(pos1.XZ(), pos2.XZ()); }
  /// The larger of the differences in x and in z.
  static float GetDistanceProx(Vector3 pos1, Vector3 pos2);
  static float GetMax(float p1, float p2, float p3, float p4);
  static float GetMin(float p1, float p2, float p3, float p4);

  static bool Vector3Equal(Vector3 src, Vector3 dest);
  static bool Vector3EqualRejectY(Vector3 src, Vector3 dest);
  static bool floatEqual(float src, float dest);
  static bool IsXZEqual(Vector3 pos1, Vector3 pos2);
  /// `dis2` is a squared distance.
  static bool IsLessThen(Vector3 pos1, Vector3 pos2, float dis2) { return SqrMagnitude((pos1 - pos2).XZ()) <= dis2; }

  /// "x:y:z". A missing part keeps the default's, and one that is no number is 0.
  static Vector3 GetVector3ByString(std::optional<std::string_view> str, Vector3 defaultValue);
};

}  // namespace Framework
