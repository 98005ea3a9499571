/*
 * Turns frame time into a progress value and shows it through hooks that derived tweens override.
 * `Update` advances the clock, waits out the delay, sets `_percent` and calls `TweenUpdate`, which
 * can read the eased value from `CalcProcess`. `isPause` halts the clock, while `isStop` decides
 * whether `Play` records an origin and draws jitter, and whether `Stop` calls `RestoreOrigin`. An
 * override of `RestoreOrigin` has to call the base's, which takes the jitter off.
 */
#include "presentation/tween/tween_base.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "presentation/tween/tween_reset.h"

namespace Yelk {
namespace {

using Engine::Vector3;

/// The clock is set back by this many passes to keep its precision.
constexpr float kPassesPerEpoch = 100;

// A range of (2, 0, 0) draws x between -2 and 2 and leaves y and z at 0.
Vector3 DrawWithin(Vector3 range) {
  if (range == Vector3{}) return {};
  const auto draw = [](float reach) { return Engine::Random::Range(-reach, reach); };
  return {draw(range.x), draw(range.y), draw(range.z)};
}

void Shift(Engine::Transform& transform, Vector3 offset) {
  if (offset != Vector3{}) transform.SetLocalPosition(transform.LocalPosition() + offset);
}

void Turn(Engine::Transform& transform, Vector3 degrees) {
  if (degrees != Vector3{}) transform.SetLocalEulerAngles(transform.LocalEulerAngles() + degrees);
}

}  // namespace

void TweenBase::Start() {
  const auto parent = GetTransform().Parent();
  if (const auto root = parent ? parent->GetComponent<TweenReset>() : nullptr) {
    Play(root->rangePos, root->rangeRot);
  } else {
    Play({}, {});
  }
}

void TweenBase::Play(Vector3 rangePos, Vector3 rangeRot) {
  if (isStop) {
    // The origin is recorded before the jitter is added, so that a pose stored there does not
    // include it.
    RecordOrigin();
    AddRandomPos(rangePos);
    AddRandomRot(rangeRot);
  }
  isPause = false;
  isStop = false;
}

void TweenBase::Stop() {
  if (isStop) {
    RemoveJitter();  // The end of a Once pass leaves it in place.
  } else {
    RestoreOrigin();
  }
  // This has to come last, since it sets the `isStop` that picks the branch above.
  Rewind();
}

void TweenBase::Rewind() {
  _startedTime = 0;
  isPause = true;
  isStop = true;
}

// Two passes, not one, are the period, so that `PingPong` can tell the way out from the way back.
// With duration 1, 2.5 elapsed seconds give 0.5, and 4 give 2 rather than 0. During the delay the
// result is negative.
float TweenBase::playtime() const {
  const float elapsed = _startedTime - delay;
  const float period = 2 * duration;
  if (duration <= 0 || elapsed <= period) return elapsed;
  const float remainder = std::fmod(elapsed, period);
  return remainder > 0 ? remainder : period;
}

void TweenBase::AdvanceClock() {
  _startedTime += deltaTime();
  // An epoch is an even number of passes, so taking it off does not flip a `PingPong`: with
  // duration 1 and no delay, 100.25 becomes 0.25, still on the way out.
  const float epoch = kPassesPerEpoch * duration;
  // A tween whose delay is nearly that long would otherwise never get through its first pass.
  if (duration > 0 && _startedTime > epoch && delay + duration < epoch) _startedTime -= epoch;
}

void TweenBase::Update() {
  if (isPause) return;
  AdvanceClock();
  if (_startedTime < delay) return;
  // With duration 2 and delay 1, a clock of 2.5 gives 0.75. A duration of 0 skips the division and
  // ends the pass on the first update after the delay.
  if (duration > 0) _percent = playtime() / duration;
  const bool ended = duration == 0 || _percent > 1;

  switch (_style) {
    case PlayTypes::Hold:
      TweenUpdate();
      if (!ended) break;
      // `isStop` stays false here, so a later `Stop` still restores the origin. The pause comes
      // before the callbacks, so that one of them may call `Play` without being overruled.
      isPause = true;
      GetTransform().SetHasChanged(false);
      RunFinishCallbacks();
      break;
    case PlayTypes::Once:
      if (ended) {
        isPause = true;
        // Set before `TweenUpdate` below, since `CalcProcess` gives 0 only while this is true.
        isStop = true;
        RunFinishCallbacks();
      }
      TweenUpdate();
      break;
    case PlayTypes::Loop:
    case PlayTypes::PingPong:
      // A `_percent` of 1.3 becomes 0.3 in a `Loop` and 0.7 on the way back of a `PingPong`.
      if (_percent > 1) _percent = _style == PlayTypes::Loop ? _percent - 1 : 2 - _percent;
      TweenUpdate();
      break;
  }
}

void TweenBase::RunFinishCallbacks() {
  if (onFinished.empty()) return;
  // Out of the members, so that a callback may register others or even end another pass.
  std::vector<FinishCallback> due = std::exchange(onFinished, std::move(_onEDBuffer));
  for (const FinishCallback& callback : due) Engine::Guarded([&] { callback.Execute(); });
  // Repeating callbacks go back in behind those registered during the run, unless an equal one is
  // already there; one-shot ones are dropped.
  for (FinishCallback& callback : due) {
    if (!callback.oneShot && std::ranges::count(onFinished, callback) == 0) onFinished.push_back(std::move(callback));
  }
  due.clear();
  _onEDBuffer = std::move(due);
}

void TweenBase::AddRandomPos(Vector3 range) {
  _curRdmPos = DrawWithin(range);
  Shift(GetTransform(), _curRdmPos);
}

void TweenBase::AddRandomRot(Vector3 range) {
  _curRdmRot = DrawWithin(range);
  Turn(GetTransform(), _curRdmRot);
}

// Subtracting the jitter, rather than writing back a stored pose, keeps movement made meanwhile: x
// at 1 with a jitter of 0.2, moved on by 2 to 3.2, ends at 3. The exchange zeroes the fields, so a
// second call changes nothing.
void TweenBase::RemoveJitter() {
  Shift(GetTransform(), -std::exchange(_curRdmPos, {}));
  Turn(GetTransform(), -std::exchange(_curRdmRot, {}));
}

Engine::GameObject& ReplaceWithCopy(Engine::GameObject& original) {
  Engine::GameObject& copy = *Instantiate(original, original.GetTransform().Parent());
  original.SetActive(false);
  return copy;
}

Engine::Ref<TweenBase> TweenBase::SimulateCreate() {
  const auto copy = ReplaceWithCopy(GetGameObject()).GetComponent(GetType()).As<TweenBase>();
  copy->simulated = true;
  return copy;
}

// Zero ranges keep the jitter out of a preview.
void TweenBase::SimulatePlay() {
  GetGameObject().ForEachComponent<TweenBase>([](TweenBase& tween) { tween.Play({}, {}); });
}

void TweenBase::SimulateUpdate() {
  GetGameObject().ForEachComponent<TweenBase>([](TweenBase& tween) { tween.Update(); });
}

void TweenBase::SimulateStop() {
  GetGameObject().ForEachComponent<TweenBase>([](TweenBase& tween) { tween.Stop(); });
}

void TweenBase::SimulatePause() {
  GetGameObject().ForEachComponent<TweenBase>([](TweenBase& tween) { tween.Pause(); });
}

void TweenBase::Describe(Engine::Type<TweenBase>& type) {
  using enum PlayTypes;
  type.Field("_style", &TweenBase::_style)
      .Field("_aniCurve", &TweenBase::_aniCurve)
      .Field("duration", &TweenBase::duration)
      .Field("delay", &TweenBase::delay)
      .Field("ignoreTimeScale", &TweenBase::ignoreTimeScale)
      .Field("onFinished", &TweenBase::onFinished)
      .Method("Pause", &TweenBase::Pause)
      .Method("Stop", &TweenBase::Stop)
      .Enum<PlayTypes>("PlayTypes", {{"Hold", Hold}, {"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}})
      .Nested<FinishCallback>("FinishCallback");
}

}  // namespace Yelk
