// Values and colours that change along a line of keys.
#pragma once

#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Slopes on either side. NaN, as when content gives none, runs straight to the neighbour; infinity holds the
  /// earlier value until the later key.
  float inTangent = std::numeric_limits<float>::quiet_NaN();
  float outTangent = std::numeric_limits<float>::quiet_NaN();
};

/// Hermite segments between keys in ascending time. In content: [[time, value], [time, value, in, out], ...].
struct AnimationCurve {
  std::vector<Keyframe> keys;

  static AnimationCurve Linear(float time0, float value0, float time1, float value1);
  static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

  /// Holds the first and last value beyond the ends; 0 with no keys.
  float Evaluate(float time) const;
  /// Keeps the keys in order, and answers where this one went.
  int AddKey(Keyframe key);
};

struct GradientKey {
  float time = 0;
  Color color;
};

/// Straight blends between keys in ascending time. In content: [[time, [r, g, b, a]], ...].
struct Gradient {
  std::vector<GradientKey> keys;

  /// Holds the first and last colour beyond the ends; white with no keys.
  Color Evaluate(float time) const;
};

}  // namespace Engine
