/*
 * Pure functions of their arguments: they keep nothing between calls, so a caller passes a
 * rebound's last speed back in for the next frame.
 */
#include "worldmap/camera/camera_maths.h"

#include <algorithm>
#include <cmath>

namespace WorldMap {

float Interval::Overshoot(float position, float direction) const {
  if (direction > 0 && position > max) return position - max;
  if (direction < 0 && position < min) return min - position;
  return 0;
}

float RubberBand::Resist(float push, float position, Interval bounds) const {
  const float beyond = bounds.Overshoot(position, push);
  if (beyond == 0) return push;
  // A `reach` of 0 gives a stretch of 1 without dividing. With reach 10, rate 0.5 and power 2, a
  // push of 10 at 4 beyond leaves 0.36 * 0.5 * 10 = 1.8.
  const float stretch = beyond < reach ? beyond / reach : 1;
  return std::pow(1 - stretch, power) * rate * push;
}

Rebound CalcRebound(float value, float speed, Interval bounds, float time, float dt) {
  if (value > bounds.max) {
    // At 130 with a maximum of 120 and a time of 100, the speed is 0.1, and 16 ms lead to 128.4.
    // The next frame would need only 0.084, so 0.1 is kept.
    speed = std::max((value - bounds.max) / time, speed);
    return {std::max(bounds.max, value - speed * dt), speed, true};
  }
  if (value < bounds.min) {
    speed = std::max((bounds.min - value) / time, speed);
    return {std::min(bounds.min, value + speed * dt), speed, true};
  }
  return {value, 0, false};
}

float DefaultMoveEase(float progress) {
  constexpr float kKnee = 0.7f;
  constexpr float kRest = 0.3f;
  if (progress < kKnee) return kKnee * (progress / kKnee) * (progress / kKnee);
  // Both halves meet at 0.7.
  return kKnee + kRest * std::sqrt((progress - kKnee) / kRest);
}

float getValueFromCurve(std::span<const float> samples, float progress) {
  if (samples.size() < 2 || std::isnan(progress)) return progress;
  if (progress <= 0) return samples.front();
  if (progress >= 1) return samples.back();

  const float place = static_cast<float>(samples.size() - 1) * progress;
  const auto index = static_cast<size_t>(place);
  // Rounding can lift `place` to the last index, which has no next sample.
  if (index + 1 >= samples.size()) return progress;
  return samples[index] + (place - static_cast<float>(index)) * (samples[index + 1] - samples[index]);
}

}  // namespace WorldMap
