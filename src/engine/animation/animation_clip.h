// Keyed movement of the transforms under an object, with calls at set times.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/reflect/argument.h"
#include "engine/scene/object.h"

namespace Engine {

/// Calls the method of that name, with the parameter if it takes one, on the components of the animated object.
struct AnimationEvent {
  static void Describe(Type<AnimationEvent>& type);

  float time = 0;
  std::string functionName;
  Argument parameter;
};

struct ClipKey {
  static void Describe(Type<ClipKey>& type);

  float time = 0;
  Vector4 value;
};

/// One local property of one transform.
struct ClipChannel {
  static void Describe(Type<ClipChannel>& type);

  /// `Rotation` keys are quaternions. `Euler` keys are degrees, and can so turn by more than half a circle.
  enum class Property { Position, Rotation, Euler, Scale };
  /// `Smooth` starts and stops gently at each key.
  enum class Interpolation { Linear, Step, Smooth };

  /// Holds the first and last key beyond the ends. Both kinds of rotation come as a quaternion.
  Vector4 Evaluate(float time) const;
  /// Between two results of `Evaluate`.
  Vector4 Blend(Vector4 from, Vector4 to, float t) const;

  std::string path;  // From the animated object; empty for that itself.
  Property property = Property::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<ClipKey> keys;
};

class AnimationClip : public Asset {
 public:
  static void Describe(Type<AnimationClip>& type);

  /// Lengthens the clip to its last key or event. Throws on a channel whose keys are missing or out of order.
  void OnLoaded() override;

  float length = 0;  // Seconds.
  bool loop = false;
  std::vector<ClipChannel> channels;
  std::vector<AnimationEvent> events;
};

}  // namespace Engine
