/*
 * Moves a model unit to its slot dummy and switches its walking and dying clips. Orders come
 * through ChangeMoveState, which sets the move state and the clip; Update then turns and steps the
 * unit until Chase finds it close enough and rests it. Turning has its own flag and runs apart
 * from the move state. While m_syncBindObjPos is set, ShowState leaves the clips alone and Update
 * places the carried object, until SkillAniEnd clears the flag.
 */
#include "troops/units/cell_no_tex.h"

#include "engine/animation/animation.h"
#include "engine/reflect/type.h"
#include "troops/animation/animation_base.h"
#include "troops/units/cell_clone.h"
#include "worldmap/lod/level_detail_scaler_manager.h"

namespace Troop {
namespace {

using Engine::Animation;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kTurnSpeed = 90;  // degrees a second
constexpr const char* kMoveSuffix = "_move";
constexpr const char* kDieSuffix = "_die";

// Positive for a turn that is clockwise seen from above.
float SignedAngle(Vector2 from, Vector2 to) {
  // From (0, 1) to (1, 0) the cross product is 0 * 0 - 1 * 1 = -1, so the angle is +90.
  return from.x * to.y - from.y * to.x <= 0 ? Angle(from, to) : -Angle(from, to);
}

}  // namespace

void CellNoTex::Describe(Engine::Type<CellNoTex>& type) {
  type.Field("m_bindObjPos", &CellNoTex::m_bindObjPos)
      .Field("m_skillParticleName", &CellNoTex::m_skillParticleName)
      .Field("m_skillParticleDummy", &CellNoTex::m_skillParticleDummy)
      .Field("m_delay_chase_time", &CellNoTex::m_delay_chase_time)
      .Field("m_delay_chase_timer", &CellNoTex::m_delay_chase_timer)
      .Field("m_delay_chase_speed", &CellNoTex::m_delay_chase_speed)
      .Field("m_delay_chase_direction", &CellNoTex::m_delay_chase_direction)
      .Field("m_alignment_threshold", &CellNoTex::m_alignment_threshold)
      .Field("chase_direction_frame", &CellNoTex::chase_direction_frame)
      .Field("chase_direction", &CellNoTex::chase_direction)
      .Method("SkillAniEnd", &CellNoTex::SkillAniEnd)
      .Method("TriggerSkillEffect", &CellNoTex::TriggerSkillEffect)
      .Method("DeadAniEnd", &CellNoTex::DeadAniEnd);
}

// The first pose of the dying clip stands a model up that lay dead when it was parked.
void CellNoTex::OnEnable() {
  SlotFollower::OnEnable();
  const auto clips = GetComponent<Animation>();
  const std::string dying = Name() + kDieSuffix;
  if (!clips || !clips->GetClip(dying)) return;
  clips->Play(dying);
  // Sample writes the pose of the playing clip at its current time, so both calls stand between
  // Play and Stop.
  clips->SetTime(0);
  clips->Sample();
  clips->Stop();
}

void CellNoTex::OnSpawn() {
  if (const auto sprite = GetComponent<AnimationBase>()) sprite->SetEnabled(true);
  SetEnabled(true);
  // A pooled unit must not go on moving the object it carried in an earlier use.
  m_bindObj = nullptr;
  SlotFollower::OnSpawn();
}

void CellNoTex::OnDespawn() {
  ClearSkillEffect();
  SlotFollower::OnDespawn();
}

void CellNoTex::UpdateLod() {
  GetTransform().SetLocalScale(Vector3::One() * WorldMap::LevelDetailScalerManager::Required().unitModelScale());
  // A new scale shifts the bind point, so the carried object is placed again.
  CarryBindObject();
}

void CellNoTex::Update() {
  if (m_isRotating) TurnToSlotFacing();
  if (m_move_state == MOVE_STATE::CHASE) Chase();
  // Comes last, so that the object follows the position and turn the unit has reached in this
  // frame.
  if (m_syncBindObjPos) CarryBindObject();
}

void CellNoTex::InitDummy(Engine::Ref<CellClone> dummy) {
  m_dummy = dummy;
  StandOnSlot();
  GetTransform().SetEulerAngles(m_euler);
  // Written directly, because ChangeMoveState turns every order away while the unit is UNBOUND.
  m_move_state = MOVE_STATE::STATIC;
}

void CellNoTex::ChangeMoveState(MOVE_STATE state, bool isMoveAtk, float /*delay_chase_time*/,
                                float /*delay_chase_speed*/) {
  if (m_move_state == MOVE_STATE::UNBOUND) return;
  // CHASE, STATIC and UNBOUND are handled; NUMBER matches none of them and changes nothing.
  if (state == MOVE_STATE::CHASE) StartChase(isMoveAtk);
  if (state == MOVE_STATE::STATIC) Rest();
  if (state == MOVE_STATE::UNBOUND) {
    m_move_state = state;
    LeaveSlot();
    ShowState(m_cur_sprite_logical_state);
  }
}

void CellNoTex::StartChase(bool isMoveAtk) {
  m_isMoveAtk = isMoveAtk;
  m_move_state = MOVE_STATE::CHASE;
  m_isRotating = true;
  // Each step has its own catch, so a failure to leave the slot is logged and the walking clip is
  // still tried. The state is CHASE by then either way.
  try {
    LeaveSlot();
  } catch (const std::exception& error) {
    Engine::Log::Error("UnitNoTex: chase dummy is null{}", error.what());
  }
  try {
    ShowState(ENMU_SPRITE_STATE::MOVE);
  } catch (const std::exception& error) {
    Engine::Log::Error("UnitNoTex: chase dummy SetSpriteState is null{}", error.what());
  }
}

void CellNoTex::Rest() {
  m_move_state = MOVE_STATE::STATIC;
  // Without a slot the unit stays where it is, but still becomes STATIC and shows its remembered
  // state.
  if (m_dummy) {
    StandOnSlot();
    GetTransform().SetLocalRotation({});
    m_current_unit_direction = Slot().Forward().XZ();
  }
  ShowState(m_cur_sprite_logical_state);
}

void CellNoTex::ShowState(ENMU_SPRITE_STATE state) {
  const auto clips = GetComponent<Animation>();
  if (!clips || m_syncBindObjPos) return;
  if (state != ENMU_SPRITE_STATE::MOVE) {
    clips->Stop();
  } else if (!clips->IsPlaying()) {
    clips->Play(Name() + kMoveSuffix);
  }
}

void CellNoTex::TurnToSlotFacing() {
  const float angle = SignedAngle(GetTransform().Forward().XZ(), Slot().Forward().XZ());
  const float turn = kTurnSpeed * Engine::Time::UnscaledDelta();
  // The last turn takes exactly what is left. At 0.02 seconds a frame the limit is 1.8 degrees, so
  // an angle of 5 shrinks to 3.2, then 1.4, and the third turn closes it and clears the flag.
  m_isRotating = std::abs(angle) >= turn;
  GetTransform().Rotate({0, m_isRotating ? std::copysign(turn, angle) : angle, 0}, Engine::Transform::Space::World);
}

void CellNoTex::Chase() {
  // Arrival is tested before the step, so a unit that reaches its slot in this frame rests in the
  // next one. MoveTowards stops at the slot and cannot overshoot, however long the frame.
  if (Magnitude(WayToSlot()) <= kArrivalDistance) return Rest();
  const float reach = m_chase_move_speed_real * Engine::Time::UnscaledDelta();
  GetTransform().SetPosition(MoveTowards(GetTransform().Position(), Slot().Position(), reach));
}

void CellNoTex::PlayDeadParticle() {
  if (const auto clips = GetComponent<Animation>()) clips->Play(Name() + kDieSuffix);
}

void CellNoTex::SetBindGameObject(Engine::Ref<GameObject> bindObj) {
  m_bindObj = bindObj;
  CarryBindObject();
}

void CellNoTex::CarryBindObject() {
  // Only the position is copied; the object keeps its own rotation and parent.
  if (m_bindObj && m_bindObjPos) m_bindObj->GetTransform().SetPosition(m_bindObjPos->GetTransform().Position());
}

void CellNoTex::SkillAniEnd() {
  // Cleared first, since ShowState returns early while it is set.
  m_syncBindObjPos = false;
  ShowState(m_cur_sprite_logical_state);
}

void CellNoTex::TriggerSkillEffect() {
  // Clearing first makes a repeated clip event replace the effect instead of adding another.
  ClearSkillEffect();
  if (m_skillParticleName.empty() || !m_skillParticleDummy) return;
  m_skill_load.Load<GameObject>(this, m_skillParticleName, Afterlife::Pooled, [](CellNoTex& self, GameObject& effect) {
    self.m_skillParticle = effect;
    effect.GetTransform().SetParent(self.m_skillParticleDummy->GetTransform(), false);
    effect.GetTransform().SetLocalPosition({});
  });
}

void CellNoTex::ClearSkillEffect() {
  // Renewed even without a particle dummy; only the release below needs one.
  m_skill_load.Renew();
  if (m_skillParticleDummy) ReleaseAttached(m_skillParticle, m_skillParticleDummy->GetTransform());
}

}  // namespace Troop
