// The driver: the one component from which the content runtime does its work, within a budget for each frame.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"

namespace Ostrel {

class Updater : public Engine::Behaviour {
 public:
  static constexpr int kStepOrder = -1000;

  static inline double maxUpdateTimeSlice = 0.01;  // seconds
  /// The real time at which this frame's step began.
  static inline double time = 0;
  /// Fires at the end of every step, whatever is left of the budget.
  static inline Engine::Event<void()> update;

  /// Makes the persistent driver, unless a scene has one.
  static void InitializeOnLoad();

  /// Whether this frame's budget is spent.
  static bool busy() { return maxUpdateTimeSlice <= Engine::Time::Real() - time; }

  static void AddUpdateCallback(Engine::Callback<void()> callback) { update.Add(std::move(callback)); }
  static void RemoveUpdateCallback(const Engine::Callback<void()>& callback) { update.Remove(callback); }

  void Update() override;
  void OnDestroy() override;
};

}  // namespace Ostrel
