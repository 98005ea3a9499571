/*
 * Evaluates curves and gradients, and builds simple curves. Both evaluations search for the first
 * key after the time and blend it with the key before, so they need keys in ascending time.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace Engine {
namespace {

/// The first key that comes after `time`.
template <class Key>
auto KeyAfter(const std::vector<Key>& keys, float time) {
  return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  // Tested first, because an infinite slope would spoil the arithmetic below.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float rise = to.value - from.value;
  // Slopes become rises over the whole span, and a NaN slope becomes the straight rise, so its
  // correction vanishes. From (0, 0) to (2, 4) with flat tangents, time 0.5 gives t = 0.25 and
  // 0.25 * (4 - 1.5) = 0.625.
  const float leaving = std::isnan(from.outTangent) ? rise : from.outTangent * span;
  const float arriving = std::isnan(to.inTangent) ? rise : to.inTangent * span;
  const float t = Mathf::InverseLerp(from.time, to.time, time);
  return from.value + t * (rise + (1 - t) * ((1 - t) * (leaving - rise) - t * (arriving - rise)));
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  return {{{time0, value0}, {time1, value1}}};
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
  return {{{time0, value0, 0, 0}, {time1, value1, 0, 0}}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = KeyAfter(keys, time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Hermite(next[-1], *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
  // A key whose time is already taken goes after the ones there.
  const auto added = keys.insert(KeyAfter(keys, key.time), key);
  return static_cast<int>(added - keys.begin());
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  const auto next = KeyAfter(keys, time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  return Lerp(next[-1].color, next->color, Mathf::InverseLerp(next[-1].time, next->time, time));
}

}  // namespace Engine
