/*
 * Fades a black shadow sprite in or out through its alpha. Both requests set a state that one
 * routine works off frame by frame until the goal is reached, and OnEnable resumes a fade that is
 * still pending.
 */
#include "troops/units/cell_shadow_lod1.h"

#include "engine/render/sprite_renderer.h"

namespace Troop {
namespace {

// A full fade takes a third of a second.
constexpr float kAlphaPerSecond = 3;

}  // namespace

void CellShadowLod1::OnCreate() { m_sprite_renderer = GetComponent<Engine::SpriteRenderer>(); }

void CellShadowLod1::OnEnable() { ResumeFade(); }

void CellShadowLod1::FadeIn() { BeginFade(ENUM_FADE_STATE::FADE_IN, 0); }

bool CellShadowLod1::Fadeout() {
  // An inactive object keeps its state, and false tells the caller that no fade has begun.
  if (!GetGameObject().ActiveInHierarchy()) return false;
  BeginFade(ENUM_FADE_STATE::FADE_OUT, 1);
  return true;
}

void CellShadowLod1::BeginFade(ENUM_FADE_STATE state, float first_alpha) {
  const auto renderer = GetComponent<Engine::SpriteRenderer>();
  // The first alpha applies only when no fade is pending: fading out at alpha 0.4 during a fade in
  // goes down from 0.4, without a jump to 1.
  if (std::exchange(m_fade_state, state) == ENUM_FADE_STATE::NONE && renderer) {
    renderer->color = Engine::Color::Black().WithAlpha(first_alpha);
  }
  ResumeFade();
}

void CellShadowLod1::ResumeFade() {
  if (m_fade_state == ENUM_FADE_STATE::NONE || !m_sprite_renderer || !IsActiveAndEnabled()) return;
  // A running routine picks up the new state itself; a second one would double the speed.
  if (!m_fade.IsRunning()) m_fade = StartRoutine(FadeRoutine());
}

Engine::Routine CellShadowLod1::FadeRoutine() {
  while (m_fade_state != ENUM_FADE_STATE::NONE) {
    if (m_fade_state != ENUM_FADE_STATE::NORMAL) Engine::Guarded([this] { StepFade(); });
    co_await Engine::NextFrame();
  }
}

void CellShadowLod1::StepFade() {
  const float goal = m_fade_state == ENUM_FADE_STATE::FADE_IN ? 1 : 0;
  float& alpha = m_sprite_renderer->color.a;
  alpha = Engine::Mathf::MoveTowards(alpha, goal, kAlphaPerSecond * Engine::Time::Delta());
  // The exact comparison holds because MoveTowards returns the goal itself once it is within
  // reach.
  if (alpha == goal) m_fade_state = ENUM_FADE_STATE::NONE;
}

}  // namespace Troop
