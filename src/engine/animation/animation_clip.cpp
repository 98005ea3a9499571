/*
 * Computes a channel's value at a time and checks clips as they load. `Evaluate` finds the
 * surrounding keys, mixes them, and only then turns Euler degrees into a quaternion, the form that
 * `Blend` expects. The lookup relies on `OnLoaded` having refused channels with empty, unsorted or
 * non-finite keys.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <bit>

#include "engine/math/quaternion.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

Vector4 Between(const ClipChannel& channel, const ClipKey& before, const ClipKey& after, float time) {
  if (channel.interpolation == ClipChannel::Interpolation::Step) return before.value;
  float t = Mathf::InverseLerp(before.time, after.time, time);
  // Eases with zero slope at both keys: t = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0.5 stays
  // 0.5.
  if (channel.interpolation == ClipChannel::Interpolation::Smooth) t = t * t * (3 - 2 * t);
  // Mixed as degrees, since `Blend` would read the numbers as a quaternion. Halfway from 0 to 720
  // is 360, a full turn.
  if (channel.property == ClipChannel::Property::Euler) return Lerp(before.value, after.value, t);
  return channel.Blend(before.value, after.value, t);
}

Vector4 KeyedValue(const ClipChannel& channel, float time) {
  // Finds the first key later than `time`, so a key exactly at `time` already counts as the one
  // before. With keys at 0, 1, 1 and 2, time 1 takes the second key at 1, which lets two keys at
  // one time make a jump. The pair handed to `Between` always differs in time.
  const auto after = std::ranges::upper_bound(channel.keys, time, {}, &ClipKey::time);
  if (after == channel.keys.begin()) return At(channel.keys, 0).value;
  if (after == channel.keys.end()) return channel.keys.back().value;
  return Between(channel, after[-1], *after, time);
}

}  // namespace

Vector4 ClipChannel::Evaluate(float time) const {
  const Vector4 value = KeyedValue(*this, time);
  return property == Property::Euler ? std::bit_cast<Vector4>(Quaternion::Euler(value.XYZ())) : value;
}

Vector4 ClipChannel::Blend(Vector4 from, Vector4 to, float t) const {
  if (property == Property::Position || property == Property::Scale) return Lerp(from, to, t);
  return std::bit_cast<Vector4>(Slerp(std::bit_cast<Quaternion>(from), std::bit_cast<Quaternion>(to), t));
}

void AnimationClip::OnLoaded() {
  const auto is_sound = [](const ClipKey& key) { return std::isfinite(key.time) && IsFinite(key.value); };
  for (const ClipChannel& channel : channels) {
    // Finiteness is tested before order, because comparisons with NaN would make the sort check
    // meaningless. Equal times pass.
    if (channel.keys.empty() || !std::ranges::all_of(channel.keys, is_sound) ||
        !std::ranges::is_sorted(channel.keys, {}, &ClipKey::time)) {
      throw Error("the channel of \"{}\" needs finite keys in rising time", channel.path);
    }
    length = std::max(length, channel.keys.back().time);
  }
  for (const AnimationEvent& event : events) length = std::max(length, event.time);
  // The negated comparison also refuses a NaN length, which `length < 0` would let through.
  if (!(length >= 0) || std::isinf(length)) throw Error("a clip cannot be {} seconds long", length);
  // Stable, so events at the same time keep the order in which they were listed.
  std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Field("time", &AnimationEvent::time)
      .Field("functionName", &AnimationEvent::functionName)
      .Field("parameter", &AnimationEvent::parameter);
}

void ClipKey::Describe(Type<ClipKey>& type) { type.Field("time", &ClipKey::time).Field("value", &ClipKey::value); }

void ClipChannel::Describe(Type<ClipChannel>& type) {
  using enum Property;
  using enum Interpolation;
  type.Field("path", &ClipChannel::path)
      .Field("property", &ClipChannel::property)
      .Field("interpolation", &ClipChannel::interpolation)
      .Field("keys", &ClipChannel::keys)
      .Nested<ClipKey>("Key")
      .Enum<Property>("Property", {{"Position", Position}, {"Rotation", Rotation}, {"Euler", Euler}, {"Scale", Scale}})
      .Enum<Interpolation>("Interpolation", {{"Linear", Linear}, {"Step", Step}, {"Smooth", Smooth}});
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("length", &AnimationClip::length, kReadOnlyInLua)
      .Field("loop", &AnimationClip::loop, kReadOnlyInLua)
      .Field("channels", &AnimationClip::channels)
      .Field("events", &AnimationClip::events)
      .Nested<ClipChannel>("Channel")
      .Nested<AnimationEvent>("Event");
}

}  // namespace Engine
