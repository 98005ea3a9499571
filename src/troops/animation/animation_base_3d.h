// The animator of a unit that is a model: turns the formation's state into animator parameters, shoots, and dies.
#pragma once

#include <string>

#include "content/resources/pool_item.h"
#include "engine/scene/behaviour.h"
#include "troops/animation/archery.h"
#include "troops/description/troop_enums.h"

namespace Engine {
class Animator;
}

namespace Troop {

class Cell;
class RPGModelComponent;

class AnimationBase3D : public Engine::Behaviour, public Tolvane::IPoolItem, public IArchery {
 public:
  static void Describe(Engine::Type<AnimationBase3D>& type);

  /// Both are only carried for scripts.
  enum class AttackType { StandAtk, SquatAtk, ProstrateAtk };
  enum class DeadType { FallGround, BlowUp };

  void OnCreate() override;
  void Update() override;
  void OnSpawn() override {}
  void OnDespawn() override;

  void SetTarget(Engine::Ref<Engine::GameObject> target) override { m_target = target; }
  /// Does nothing when `state` is current. DEAD recycles the unit after two seconds; an inactive one inside the call.
  void SetState(ENMU_SQUARE_STAT state);
  /// Sets the parameters of `state`. Throws with no animator.
  void UpdateAnimation(ENMU_SQUARE_STAT state);

  /// `radius` is that of the hit effect.
  void PlayShotEffect(Engine::Vector3 targetPos, const std::string& effectPath, float radius);
  void PlaySkill(Engine::Vector3 pos, const std::string& effect, float radius) { PlayShotEffect(pos, effect, radius); }
  void PlayMpFull();
  void PlayDeadParticle();

  /// The unit turns the model as a whole, and a model does not fade.
  void SetDirection(float /*direction*/) {}
  void FadeIn() {}
  void Fadeout() {}

  /// The animator that the template names; none before the component is made, when it takes one of its object.
  Engine::Ref<Engine::Animator> AnimatorOrNone() const { return m_animator; }

 private:
  static constexpr int kNotDrawn = -1;

  Engine::Animator& RequireAnimator() const;
  void StopAttack() const;
  void Die();
  void StepAttack();
  void ObeyDebugKeys();
  Engine::Routine ShotRoutine();
  Engine::Routine DeathRoutine();
  Engine::Vector3 SocketPosition(std::string_view socket, Engine::Vector3 otherwise) const;

  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<RPGModelComponent> m_modelEffect;
  std::string m_attach_particle_path;
  std::string m_mp_full_particle;
  std::string m_die_particle;
  AttackType m_atkType = AttackType::StandAtk;
  DeadType m_dieType = DeadType::FallGround;
  float m_atkInterval = 1.4f;  // Seconds of attacking between two shots.

  Engine::Ref<Cell> m_cell;
  Engine::Ref<Engine::GameObject> m_target;
  ENMU_SQUARE_STAT m_state = ENMU_SQUARE_STAT::NUMBER;
  int m_idleVariant = kNotDrawn;
  std::string m_attackParameter;  // Empty until a variant is drawn.
  float m_sinceShot = 0;          // Seconds of attacking.
};

}  // namespace Troop
