/*
 * Puts particle systems on another clock, clears and restarts them, or scales them to the screen,
 * through small components that work alone. They find their systems on their own object or below
 * it, except where a reference or list was configured. EffectAdapter records the scales on
 * creation, before Start applies its factor to them.
 */
#include "presentation/ambient/particle_helpers.h"

#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"

namespace Presentation {

using Engine::ParticleSystem;
using Engine::Search;

void SetParticlesUnscaled(const Engine::GameObject& object, bool unscaled) {
  for (const auto& system : object.GetComponents<ParticleSystem>(Search::ActiveChildren))
    system->useUnscaledTime = unscaled;
}

void TrailsClear::Describe(Engine::Type<TrailsClear>& type) { type.Field("trailObj", &TrailsClear::trailObj); }

void TrailsClear::Start() {
  if (!trailObj) trailObj = GetComponent<ParticleSystem>();
}

void TrailsClear::OnEnable() {
  if (trailObj) m_restart = StartRoutine(RestartAfterFrame());
}

Engine::Routine TrailsClear::RestartAfterFrame() {
  trailObj->Clear();
  co_await Engine::EndOfFrame();
  // The system may have been destroyed during the wait.
  if (!trailObj) co_return;
  // Whatever was emitted since the first Clear goes too, before playback starts.
  trailObj->Clear();
  trailObj->Play();
}

void TrailsClear::OnDisable() {
  // A restart still waiting would otherwise play the trail after the disable.
  m_restart.Stop();
  if (!trailObj) return;
  trailObj->Clear();
  trailObj->Stop();
}

void EffectAdapter::OnCreate() {
  for (const auto& system : GetComponents<ParticleSystem>(Search::AllChildren)) {
    m_scales.push_back({system->GetTransform(), system->GetTransform().LocalScale()});
  }
}

void EffectAdapter::Start() {
  const Engine::Vector2 screen = Engine::Screen::Size();
  // 1024 by 768 gives 1.333 / 1.779 = 0.75; the cap at 1 leaves wider screens unscaled.
  const float factor = std::min(screen.x / screen.y / defaultScale, 1.0f);
  for (const ScaleData& scale : m_scales) {
    if (scale.transform) scale.transform->SetLocalScale(scale.initialScale * factor);
  }
}

void UnScaledParticleSystem::Describe(Engine::Type<UnScaledParticleSystem>& type) {
  type.Field("particlesInChildren", &UnScaledParticleSystem::particlesInChildren);
}

void UnScaledParticleSystem::OnCreate() {
  if (particlesInChildren.empty()) particlesInChildren = GetComponents<ParticleSystem>(Search::ActiveChildren);
}

void UnScaledParticleSystem::Update() {
  for (const auto& system : particlesInChildren) {
    // Without a restart, each step goes on from the last.
    if (system) system->Simulate(Engine::Time::UnscaledDelta(), /*withChildren=*/true, /*restart=*/false);
  }
}

void ParticleEvent::OnCreate() { m_system = GetComponent<ParticleSystem>(); }

}  // namespace Presentation
