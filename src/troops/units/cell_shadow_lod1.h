// Fades a unit's simplified shadow, a black sprite, in and out with the unit.
#pragma once

#include "engine/scene/behaviour.h"
#include "troops/animation/sprite_state.h"

namespace Engine {
class SpriteRenderer;
}

namespace Troop {

/// A fade lasts a third of a second of scaled time. One that is due while the shadow is inactive goes on when it is
/// active again.
class CellShadowLod1 : public Engine::Behaviour {
 public:
  using ENUM_FADE_STATE = Troop::ENUM_FADE_STATE;

  void OnCreate() override;
  void OnEnable() override;

  /// Each turns a running fade around at the alpha it has reached.
  void FadeIn();
  /// False, and nothing changes, when the shadow is inactive.
  bool Fadeout();

  /// Setting NONE ends a fade where it is.
  ENUM_FADE_STATE m_fade_state = ENUM_FADE_STATE::NONE;

 private:
  void BeginFade(ENUM_FADE_STATE state, float first_alpha);
  void ResumeFade();
  Engine::Routine FadeRoutine();
  void StepFade();

  Engine::Ref<Engine::SpriteRenderer> m_sprite_renderer;
  Engine::RoutineHandle m_fade;
};

}  // namespace Troop
