// Components that pass the application's own events on to the scripts.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace Framework {

class OnGuiHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<OnGuiHandler>& type);

  void BindEvent(Engine::Callback<void()> action) { mOnGUIAction = std::move(action); }
  /// In spite of its name, `func` hears of pauses: true on pausing, false on resuming.
  void SetApplicationFocus(Engine::Callback<void(bool)> func) { m_applicationFocus = std::move(func); }

  void OnGUI() override { mOnGUIAction(); }
  void OnApplicationPause(bool paused) override { m_applicationFocus(paused); }

 private:
  Engine::Callback<void()> mOnGUIAction;
  Engine::Callback<void(bool)> m_applicationFocus;
};

/// Gives the city's scripts a curve from the content, and tells them when the application gains or loses focus.
class TownBuildingContainer : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TownBuildingContainer>& type);

  float GetChangeBuildingNum(float wave) const { return m_age_change_curve.Evaluate(wave); }
  static float GetChangeBuildingNumS(Engine::Ref<TownBuildingContainer> self, float wave) {
    return self ? self->GetChangeBuildingNum(wave) : 0;
  }
  void SetApplicationFocus(Engine::Callback<void(bool)> func) { m_applicationFocus = std::move(func); }

  void OnApplicationFocus(bool focused) override { m_applicationFocus(focused); }

  Engine::AnimationCurve m_age_change_curve;

 private:
  Engine::Callback<void(bool)> m_applicationFocus;
};

}  // namespace Framework
