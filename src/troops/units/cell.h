// The unit of formations and city figures, drawn by the sprite animator or the 3D animator on its own object.
#pragma once

#include "troops/units/slot_follower.h"

namespace Engine {
class Tween;
}

namespace Troop {

class AnimationBase;
class AnimationBase3D;
class CellShadowLod1;

class Cell : public SlotFollower {
 public:
  static void Describe(Engine::Type<Cell>& type);

  enum class DieType {
    Normal,  // a sprite vanishes in its death particle; a model plays its death
    Fall,    // sinks into the ground
  };

  void OnCreate() override;
  void Update() override;
  void UpdateLod() override;
  void OnSpawn() override;
  void OnDespawn() override;

  void SetDummy(Engine::Ref<CellClone> dummy) override { m_dummy = dummy; }
  void InitDummy(Engine::Ref<CellClone> dummy) override;
  void SetMoveSpeedForce(float moveSpeed) override { m_chase_move_speed_real = moveSpeed; }
  void ChangeMoveState(MOVE_STATE state, bool isMoveAtk, float delay_chase_time, float delay_chase_speed) override;
  void PlayDeadParticle() override;
  void SetLevelupEffect(const std::string& effectName) override { AttachLevelupEffect(effectName); }
  void FadeIn() override;
  void FadeOut() override;
  void SetChaseMode(CHASE_MODE chase_mode) override { m_chase_mode = chase_mode; }
  void PlaySpriteAniOnce(ENMU_SPRITE_STATE state) override;
  void SetAttackTarget(Engine::Ref<Engine::GameObject> cell) override;
  void Die() override;
  bool Is3DModel() const override { return static_cast<bool>(m_animation3D); }

  void ClearAttackTarget() { SetAttackTarget(nullptr); }
  Engine::Ref<Engine::GameObject> AttackTarget() const { return m_attackTarget; }
  Engine::Ref<AnimationBase> sprite() const { return m_sprite; }

 private:
  void Rest();
  void ShowState(ENMU_SPRITE_STATE state);
  void Face(Engine::Vector3 direction);
  void HoldAngles();

  void TurnToSlotFacing();
  void ChaseStraight();
  void ChaseTurning();
  Engine::Vector3 FacingOnArrival(Engine::Vector3 otherwise) const;
  void Step(Engine::Vector3 step);
  /// Answers whether it logged: only the first error of the process is.
  bool TrackError(std::string_view key) const;
  void CountDownOneShot();

  void FollowCrowding();
  void ChooseShadow();
  void ShowShadows(bool full, bool simplified);
  Engine::Ref<CellShadowLod1> SimplifiedShadow() const;

  void Unbind();
  void Fall();

  static inline bool s_isPutDebugLog = false;
  static constexpr Engine::Vector3 m_euler{45, 0, 0};  // a sprite's world angles: it faces the camera
  static constexpr Engine::Vector3 m_euler2{};         // a model's angles on its slot

  // What every frame reads lies together, the small fields first, where they fill the end of the base.
  float m_spriteAniOnceTime = 0;  // seconds left of a one-shot animation
  uint32_t m_anglesHeldAt = 0;    // the turns under the root below when the angles last held
  bool is_great_many_squares = false;
  bool is_need_swicth_shadow = false;
  bool m_waitStatic = false;  // has reached its slot in a move-attack, and follows it until it is settled
  Engine::Ref<AnimationBase3D> m_animation3D;
  Engine::Ref<Engine::Transform> m_anglesRoot;  // the root above then; none for never
  CHASE_MODE m_chase_mode = CHASE_MODE::ORIGIN_SPRITE;
  Engine::Vector2 m_current_sprite_direction;
  Engine::Ref<AnimationBase> m_sprite;
  Engine::Ref<Engine::GameObject> m_attackTarget;
  std::shared_ptr<Engine::Tween> m_fall;
  Engine::Ref<Engine::GameObject> m_fall_particle;

  float m_modelScaleRate = 1;
  DieType m_dieType = DieType::Normal;
  float m_fallTime = 600;  // milliseconds
  float m_fallDis = 4;
  Engine::Ref<Engine::GameObject> m_shadow_sprite;
  Engine::Ref<Engine::Transform> m_shadow_lod1;
};

}  // namespace Troop
