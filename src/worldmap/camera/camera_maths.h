// The arithmetic behind the world camera's feel: rubber bands, spring-backs and the shaping of scripted moves.
#pragma once

#include <span>

#include "engine/math/mathf.h"

namespace WorldMap {

/// The permitted stretch of one coordinate. Scripts and curves set it, so `min` may exceed `max`.
struct Interval {
  float min = 0;
  float max = 0;

  float Clamp(float value) const { return Engine::Mathf::Clamp(value, min, max); }

  /// How far `position` lies outside on the side that `direction` points to; 0 when it is inside or heading back.
  float Overshoot(float position, float direction) const;
};

/// Resistance to a push beyond a bound: `rate` at the bound, falling with `power` to nothing `reach` beyond it.
struct RubberBand {
  float reach = 0;
  float rate = 0;
  float power = 0;

  /// What is left of `push` at `position`.
  float Resist(float push, float position, Interval bounds) const;
};

/// One frame of the return of a coordinate into its bounds.
struct Rebound {
  float value = 0;
  float speed = 0;  // units per millisecond; never drops during one return
  bool changed = false;
};

/// Returns within `time` of the deepest point and never passes the bound. Times are milliseconds.
Rebound CalcRebound(float value, float speed, Interval bounds, float time, float dt);

/// A slow start up to 70 % of the way at 70 % of the time, then a fast approach.
float DefaultMoveEase(float progress);

/// Reads evenly spaced samples. With fewer than two, the progress comes back unchanged.
float getValueFromCurve(std::span<const float> samples, float progress);

}  // namespace WorldMap
