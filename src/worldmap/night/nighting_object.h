// The base of everything that looks different at night.
#pragma once

#include "engine/scene/behaviour.h"

namespace WorldMap {

/// Each changes after a random delay of its own, so that a city's lights come on one by one.
class NightingObject : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<NightingObject>& type);

  void OnEnable() override;

  /// Replaces a switch that is still waiting. While it is not active and enabled, it switches at once.
  void SetLightOn(bool b);
  virtual Engine::Routine DoSetLightOn(bool b, float delay);
  virtual void DoSetLightOnNow(bool /*b*/) {}

  float lightOnRandomTime = 1;  // The longest delay, in scaled seconds.

 private:
  void Switch(bool on);

  Engine::RoutineHandle m_pending;
  bool m_on = false;
};

}  // namespace WorldMap
