// A component that the frame loop calls.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Override the hooks that the class needs: a per-frame step that it leaves alone costs it nothing. A failure in a
/// hook is logged, and the frame goes on.
class Behaviour : public Component {
 public:
  static void Describe(Type<Behaviour>& type);

  /// Each step runs by rising order, then in order of creation. Redeclare it, publicly, to run a class early or late.
  static constexpr int kStepOrder = 0;

  /// Once, when the fields are set.
  virtual void OnCreate() {}
  /// Whenever it becomes both enabled and active, inside the call that makes it so.
  virtual void OnEnable() {}
  /// Once, before its first step. A behaviour made during the updates starts in the next frame.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Once for each GUI event.
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  /// Once, if `OnCreate` ran, after `OnDisable`. Its object, and that object's children, are still there.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return m_running; }

  /// Runs the routine up to its first wait inside the call. It stops when the object is deactivated or the behaviour
  /// destroyed, but not when that is only disabled. On an inactive object it does not start, with a warning.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++m_routineEpoch; }

  /// Calls after `delay` scaled seconds, in a later frame even for 0, and also while disabled or inactive; never after
  /// the behaviour is destroyed. `Invoke({this, &Beacon::Hide}, 2)`.
  void Invoke(Callback<void()> call, float delay);
  /// At most once a frame.
  void InvokeRepeating(Callback<void()> call, float delay, float period);
  /// Cancels every equal call, or with none given, all of this behaviour's.
  void CancelInvoke(const Callback<void()>& call = {});
  bool IsInvoking(const Callback<void()>& call = {}) const;

  /// For `MakeComponent`: notes which steps `T` overrides.
  template <class T>
  void SubscribeAs() {
    using Inherited = void (Behaviour::*)();
    m_stepOrder = T::kStepOrder;
    m_steps = (requires {
                { &T::FixedUpdate } -> std::same_as<Inherited>;
              }
                   ? 0
                   : kFixedUpdate) |
              (requires {
                { &T::Update } -> std::same_as<Inherited>;
              }
                   ? 0
                   : kUpdate) |
              (requires {
                { &T::LateUpdate } -> std::same_as<Inherited>;
              }
                   ? 0
                   : kLateUpdate) |
              (requires {
                { &T::OnGUI } -> std::same_as<Inherited>;
              }
                   ? 0
                   : kOnGUI);
  }

 protected:
  Behaviour() = default;

 private:
  friend class Lifecycle;
  friend class Steps;
  friend struct RunningRoutine;

  enum StepBit : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8, kStart = 16 };
  enum class Stage : uint8_t { New, Creating, Created, Dying };

  Behaviour* AsBehaviour() final { return this; }

  bool m_running = false;
  bool m_enabled = true;
  bool m_started = false;
  Stage m_stage = Stage::New;
  uint8_t m_steps = 0;
  uint8_t m_listed = 0;  // The steps whose lists hold it now.
  int16_t m_stepOrder = 0;
  uint32_t m_routineEpoch = 0;  // A routine lives while this stays as it was at its start.
};

}  // namespace Engine
