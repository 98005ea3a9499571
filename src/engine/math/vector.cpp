/*
 * Turns a vector toward another by handling direction and length apart, and writes vectors as text
 * with two decimals.
 */
#include "engine/math/vector.h"

#include "engine/base/text.h"
#include "engine/math/quaternion.h"

namespace Engine {

Vector3 RotateTowards(Vector3 current, Vector3 target, float max_radians, float max_length_change) {
  const float length = Magnitude(current);
  const float target_length = Magnitude(target);
  // Dividing by a length this small could give NaN, so `max_radians` plays no part here.
  if (length <= kVectorEpsilon || target_length <= kVectorEpsilon) {
    return MoveTowards(current, target, max_length_change);
  }
  const Vector3 from = current / length;
  const Vector3 to = target / target_length;
  const float max_degrees = max_radians * Mathf::kRad2Deg;
  // A target direction within reach is taken as is, so the turn cannot overshoot: 20 degrees apart
  // with a limit of 30 gives `to` itself.
  const Vector3 direction =
      Angle(from, to) <= max_degrees ? to : Quaternion::AngleAxis(max_degrees, TurningAxis(from, to)) * from;
  return direction * Mathf::MoveTowards(length, target_length, max_length_change);
}

std::string ToText(Vector2 v) { return Format("({0:f2}, {1:f2})", {v.x, v.y}); }
std::string ToText(Vector3 v) { return Format("({0:f2}, {1:f2}, {2:f2})", {v.x, v.y, v.z}); }
std::string ToText(Vector4 v) { return Format("({0:f2}, {1:f2}, {2:f2}, {3:f2})", {v.x, v.y, v.z, v.w}); }

}  // namespace Engine
