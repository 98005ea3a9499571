// Values that move to an end over a time, with no component to carry them.
//
//     Tween::Move(transform, goal, 0.5f)->SetEase(Ease::InCirc).OnComplete({this, &Beacon::Land});
#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/time.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace Engine {

class Transform;

/// Runs by itself from the next tween phase of the frame, across scene loads, whether or not it is kept. It ends
/// without completing when its target, or the owner of its `step`, is destroyed, and when `step` fails.
class Tween : public Shared {
 public:
  static void Describe(Type<Tween>& type);

  static constexpr Ease kDefaultEase = Ease::OutQuad;

  static std::shared_ptr<Tween> Value(float from, float to, float seconds, Callback<void(float)> step);
  static std::shared_ptr<Tween> Vector(Vector3 from, Vector3 to, float seconds, Callback<void(Vector3)> step);
  /// World positions; without `from`, it starts where the target is now.
  static std::shared_ptr<Tween> Move(Transform& target, Vector3 to, float seconds);
  static std::shared_ptr<Tween> Move(Transform& target, Vector3 from, Vector3 to, float seconds);
  /// Hands out ever more of `text`, evenly by UTF-16 units, and never half a character.
  static std::shared_ptr<Tween> Text(std::string text, float seconds, Callback<void(const std::string&)> step);
  static std::shared_ptr<Tween> DelayedCall(float seconds, Callback<void()> call, Clock clock = Clock::Unscaled);

  Tween& SetEase(Ease ease);
  /// Scaled, unless it is set.
  Tween& SetClock(Clock clock);
  Tween& SetDelay(float seconds);
  /// Ends the tween with that object. The step may then use the object without a check.
  Tween& SetTarget(Ref<Object> target);
  /// Runs after the last step.
  Tween& OnComplete(Callback<void()> call);

  void Pause() { m_paused = true; }
  void Play() { m_paused = false; }
  /// Jumps to the end, inside the call.
  void Complete();
  /// Stays where it is, and calls nothing more.
  void Kill();

  /// False once it has completed or been killed.
  bool IsActive() const { return m_active; }
  bool IsPlaying() const { return m_active && !m_paused; }

 private:
  friend class TweenRunner;

  Tween() = default;
  template <class T, class ValueAt>
  static std::shared_ptr<Tween> Run(float seconds, Callback<void(T)> step, ValueAt value_at);

  void Advance();
  bool HasLostTarget() const { return m_target.InstanceId() != 0 && !m_target; }

  Callback<bool(float eased)> m_step;  // False once there is nobody to show the value to.
  Callback<void()> m_completed;
  Ref<Object> m_target;
  Ease m_ease = kDefaultEase;
  Clock m_clock = Clock::Scaled;
  float m_duration = 0;
  float m_delay = 0;
  float m_elapsed = 0;
  bool m_active = true;
  bool m_paused = false;
};

void RegisterTweens();

}  // namespace Engine
