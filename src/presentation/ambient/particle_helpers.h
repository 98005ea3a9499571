// Small components that sit beside particle systems on effect templates.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Presentation {

/// Sets the clock of every particle system on the object and its active descendants.
void SetParticlesUnscaled(const Engine::GameObject& object, bool unscaled);

/// Restarts a trail of particles once its object is in place, so that a reused effect draws no streak from where it
/// was.
class TrailsClear : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TrailsClear>& type);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  Engine::Routine RestartAfterFrame();

  Engine::Ref<Engine::ParticleSystem> trailObj;
  Engine::RoutineHandle m_restart;
};

/// Shrinks the particle systems below it on a screen that is narrower than the design.
class EffectAdapter : public Engine::Behaviour {
 public:
  static constexpr float defaultWidth = 1334;
  static constexpr float defaultHeight = 750;
  static constexpr float defaultScale = defaultWidth / defaultHeight;

 private:
  struct ScaleData {
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 initialScale = Engine::Vector3::One();
  };

  void OnCreate() override;
  void Start() override;

  std::vector<ScaleData> m_scales;
};

/// Steps particle systems by hand, on unscaled time. One that is listed with its parent moves twice a frame.
class UnScaledParticleSystem : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<UnScaledParticleSystem>& type);

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override { particlesInChildren.clear(); }

  std::vector<Engine::Ref<Engine::ParticleSystem>> particlesInChildren;
};

/// Puts the particle systems below it on unscaled time.
class RealTimeParticle : public Engine::Behaviour {
  void OnCreate() override { SetParticlesUnscaled(GetGameObject(), true); }
};

/// Marks an object with a particle system; it does nothing more.
class ParticleEvent : public Engine::Behaviour {
  void OnCreate() override;

  Engine::Ref<Engine::ParticleSystem> m_system;
};

}  // namespace Presentation
