/*
 * Carries out what formations share: the march along a straight line, the choice of hit effect,
 * the smoke and the units that have left the hierarchy. A march needs `SetCourse` for its ends,
 * then `StartMove` for its duration, and then `AdvanceMove` once a frame while the state is MOVE.
 * Pooled objects are tracked by the guid of their handle, since the same object may come back
 * under another owner.
 */
#include "troops/formation/formation_base.h"

#include "content/resources/assets_util.h"
#include "content/resources/resource_item.h"
#include "engine/reflect/type.h"
#include "troops/units/unit_orders.h"

namespace Troop {

using Engine::GameObject;
using Engine::Vector3;

namespace {

// Gives 0 for a null unit and for one without a resource handle, so 0 stands for "not ours to give
// back".
int64_t GuidOf(const Engine::Ref<GameObject>& unit) {
  const auto handle = unit ? Tolvane::AssetsUtil::GetResItemByInstanceID(unit.InstanceId()) : nullptr;
  return handle ? handle->guid : 0;
}

}  // namespace

// `SetRadiusS` and the two camp setters accept a null formation and then do nothing.
void FormationBase::Describe(Engine::Type<FormationBase>& type) {
  using Engine::kVisibleToLua;
  using Self = Engine::Ref<FormationBase>;
  type.Field("m_square_pos_offset", &FormationBase::m_square_pos_offset, kVisibleToLua)
      .Field("m_formation_state", &FormationBase::m_formation_state, kVisibleToLua)
      .Field("m_beHitEffect", &FormationBase::m_beHitEffect, kVisibleToLua)
      .Field("m_beHitEffectEnemy", &FormationBase::m_beHitEffectEnemy, kVisibleToLua)
      .Field("m_curBeHitEffect", &FormationBase::m_curBeHitEffect, kVisibleToLua)
      .Field("m_move_smoke_particle_str", &FormationBase::m_move_smoke_particle_str, kVisibleToLua)
      .Field("max_row_number", &FormationBase::max_row_number, kVisibleToLua)
      .Method("GetFormationType", &FormationBase::GetFormationType)
      .Method("GetCurrentLodLevel", &FormationBase::GetCurrentLodLevel)
      .Method("SetRadius", &FormationBase::SetRadius)
      .Static("SetRadiusS", [](Self self, float r) { self ? self->SetRadius(r) : void(); })
      .Static("SetCampS", [](Self self, ENUM_FORMATION_CAMP camp) { self ? self->SetCamp(camp) : void(); })
      .Static("SetBeAtkEffectCampS",
              [](Self self, ENUM_FORMATION_CAMP camp) { self ? self->SetBeAtkEffectCamp(camp) : void(); })
      .Static("GetShowPositionS", [](Self self) { return self->GetShowPosition(); })
      .Static("FadeIn_S", [](Self self) { self->FadeIn(); })
      .Static("FadeOut_S", [](Self self) { self->FadeOut(); });
  // Scripts may call these; they do nothing.
  for (const char* name :
       {"ReservedFunc1S", "ReservedFunc2S", "ReservedFunc3S", "ReservedFunc4S", "ReservedFunc5S", "ReservedFunc6S"}) {
    type.Static(name, [](Self /*self*/, const Engine::Argument& /*param*/) {}, {nullptr});
  }
}

void FormationBase::SetCamp(ENUM_FORMATION_CAMP camp) {
  // The camp must be stored before the next call, which reads the member and ignores its argument.
  m_camp = camp;
  SetBeAtkEffectCamp(camp);
}

void FormationBase::SetBeAtkEffectCamp(ENUM_FORMATION_CAMP /*camp*/) {
  // Copies the name, so a change to either effect field shows only after the camp or the effect is
  // set again.
  m_curBeHitEffect = m_camp == ENUM_FORMATION_CAMP::Enemy ? m_beHitEffect : m_beHitEffectEnemy;
}

void FormationBase::Place(Vector3 position, Vector3 toward) {
  GetTransform().SetPosition(position);
  GetTransform().SetForward(Normalized(toward - position));
}

void FormationBase::SetCourse(Vector3 position, Vector3 toward) {
  Place(position, toward);
  m_start_pos = position;
  m_target_pos = toward;
}

// Uses the ends that `SetCourse` stored: 30 apart at speed 10 takes 3 seconds. Ends at the same
// point give a time of 0, which counts as no move.
void FormationBase::StartMove(float move_speed) {
  m_move_timer = 0;
  m_move_speed = ValidMoveSpeed(move_speed);
  m_move_time = Distance(m_start_pos, m_target_pos) / m_move_speed;
}

void FormationBase::AdvanceMove() {
  // In any other state the timer stands still, so a move that was interrupted goes on from where
  // it stopped.
  if (m_formation_state != ENMU_SQUARE_STAT::MOVE || m_move_time == 0) return;
  m_move_timer += Engine::Time::UnscaledDelta();
  // The position is worked out from the start each frame, so no error adds up: 1.5 seconds into a
  // move of 3 is halfway. From a share of 1 on, the root is put exactly on the target and the time
  // set to 0, which ends the move but leaves the state at MOVE.
  const float share = m_move_timer / m_move_time;
  if (share >= 1) m_move_time = 0;
  GetTransform().SetPosition(share >= 1 ? m_target_pos : LerpUnclamped(m_start_pos, m_target_pos, share));
}

void FormationBase::LoadSmoke(bool only_while_moving) {
  if (!m_move_smoke_particle_str || m_move_smoke_particle_str->empty()) return;
  m_loadFrame.Load<GameObject>(this, *m_move_smoke_particle_str, Afterlife::Pooled,
                               [only_while_moving](FormationBase& self, GameObject& smoke) {
                                 // Gives back the smoke of an earlier load, which would otherwise
                                 // be lost when the member is overwritten.
                                 self.ReleaseSmoke();
                                 self.m_move_smoke = smoke;
                                 PutOn(smoke.GetTransform(), self.GetTransform());
                                 // Goes by the state at the time the smoke arrives, which may
                                 // differ from the state when it was asked for.
                                 if (only_while_moving) smoke.SetActive(self.State() == ENMU_SQUARE_STAT::MOVE);
                               });
}

// The member is emptied in the same step, so a second call does not hand back the same smoke.
void FormationBase::ReleaseSmoke() { RecycleInstance(std::exchange(m_move_smoke, nullptr)); }

void FormationBase::KeepStray(GameObject& unit) {
  // Those that have given themselves back since they left make room.
  std::erase_if(m_strays, [](const Stray& stray) { return GuidOf(stray.unit) != stray.guid; });
  // A unit without a handle is not kept, as there would be nothing to recycle.
  if (const int64_t guid = GuidOf(&unit)) m_strays.push_back({&unit, guid});
}

void FormationBase::ReleaseStrays() {
  // The list is emptied before the loop, so a stray added during recycling goes into a new list
  // and not into the one being walked. A destroyed unit has guid 0, matches no entry and is passed
  // over.
  for (const Stray& stray : std::exchange(m_strays, {})) {
    if (GuidOf(stray.unit) == stray.guid) Tolvane::AssetsUtil::Recycle(stray.guid);
  }
}

}  // namespace Troop
