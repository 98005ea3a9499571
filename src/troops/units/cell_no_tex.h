// A unit that is a model with a walking and a dying clip, and that may carry another object: the guardian's beast.
#pragma once

#include "troops/units/slot_follower.h"

namespace Troop {

/// Its clips are named after its object: "<name>_move" and "<name>_die".
class CellNoTex : public SlotFollower {
 public:
  static void Describe(Engine::Type<CellNoTex>& type);

  void OnEnable() override;
  void Update() override;
  void UpdateLod() override;
  void OnSpawn() override;
  void OnDespawn() override;

  void InitDummy(Engine::Ref<CellClone> dummy) override;
  void ChangeMoveState(MOVE_STATE state, bool isMoveAtk, float delay_chase_time, float delay_chase_speed) override;
  void PlayDeadParticle() override;
  /// Shows the skill particle, whichever effect is named.
  void SetLevelupEffect(const std::string& /*effectName*/) override { AttachLevelupEffect(m_skillParticleName); }

  void SetBindGameObject(Engine::Ref<Engine::GameObject> bindObj);
  /// Until `SkillAniEnd`, the clip that plays is left alone and the bind object follows its point every frame.
  void PlaySkillAni() { m_syncBindObjPos = true; }
  void ClearSkillEffect();

  // For the events of the model's clips.
  void SkillAniEnd();
  void TriggerSkillEffect();
  void DeadAniEnd() {}

 private:
  void StartChase(bool isMoveAtk);
  void Rest();
  void ShowState(ENMU_SPRITE_STATE state);
  void TurnToSlotFacing();
  void Chase();
  void CarryBindObject();

  static constexpr Engine::Vector3 m_euler{};  // its world angles when it is bound

  Engine::Ref<Engine::GameObject> m_bindObj;
  Engine::Ref<Engine::GameObject> m_bindObjPos;
  std::string m_skillParticleName;
  Engine::Ref<Engine::GameObject> m_skillParticle;
  Engine::Ref<Engine::GameObject> m_skillParticleDummy;
  LoadGeneration m_skill_load;
  bool m_syncBindObjPos = false;

  // Templates may set these; nothing reads them.
  float m_delay_chase_time = 0;
  float m_delay_chase_timer = 0;
  float m_delay_chase_speed = 1;
  Engine::Vector2 m_delay_chase_direction;
  float m_alignment_threshold = 0.2f;
  float chase_direction_frame = 0;
  float chase_direction = 0;
};

}  // namespace Troop
