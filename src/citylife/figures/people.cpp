/*
 * Moves a carrier object along a straight segment and keeps its sprite unit, load icons and
 * footprints in step. `InitCitizen` must bind a unit first; `SetState` then orders the unit,
 * places the figure and starts the segment, and `Update` advances it until `IsStop` turns true.
 * Death and `FadeOut` both end in `GiveBack`, and `OnDespawn` releases the unit.
 */
#include "citylife/figures/people.h"

#include "engine/reflect/type.h"
#include "engine/render/sprite_renderer.h"
#include "framework/extensions/object_common.h"
#include "troops/animation/animation_base.h"
#include "troops/units/cell_base.h"
#include "troops/units/cell_clone.h"

namespace CityLife {
namespace {

using Engine::Ref;
using Engine::Require;
using Engine::Vector2;
using Framework::ObjectCommon;
using MoveState = Troop::CellBase::MOVE_STATE;

constexpr Engine::Vector3 kIconAngles{45, 0, 0};
constexpr int kHammerFrame = 2;
constexpr int kSplashFrame = 3;

bool Walks(CitizenState state) {
  return state == CitizenState::MOVE || state == CitizenState::RUN || state == CitizenState::CARRY;
}

// `StartSegment` divides by the speed, so zero is replaced by 1.
float UsableSpeed(float speed) {
  if (speed != 0) return speed;
  Engine::Log::Warning("Square : invalid move_speed");
  return 1;
}

void DescribeEnumerations(Engine::Type<People>& type) {
  using enum People::ENMU_CITIZEN_STAT;
  using enum People::ENMU_CARRY_RESOURCE_TYPE;
  type.Enum<CitizenState>("ENMU_CITIZEN_STAT", {{"IDLE", IDLE},
                                                {"MOVE", MOVE},
                                                {"FIGHT", FIGHT},
                                                {"RUN", RUN},
                                                {"WORK", WORK},
                                                {"CARRY", CARRY},
                                                {"BUILD", BUILD},
                                                {"FIREFIGHTING", FIREFIGHTING},
                                                {"HIDE", HIDE},
                                                {"DEAD", DEAD},
                                                {"NUMBER", NUMBER}});
  type.Enum<Load>("ENMU_CARRY_RESOURCE_TYPE", {{"FOOD", FOOD},
                                               {"WOOD", WOOD},
                                               {"STONE", STONE},
                                               {"GOLD", GOLD},
                                               {"BUCKET", BUCKET},
                                               {"NONE", NONE},
                                               {"NUM", NUM}});
}

void DescribeStaticForms(Engine::Type<People>& type) {
  type.Static("InitCitizenS",
              [](People& self, Engine::GameObject& unit, Engine::Color color) { self.InitCitizen(unit, color); })
      .Static("SetStateS",
              [](People& self, CitizenState state, Vector2 current, Vector2 target, float speed, Load carry) {
                self.SetState(state, current, target, speed, carry);
              },
              {Load::NONE})
      .Static("ResetUnitPosS", [](People& self) { self.ResetUnitPos(); })
      .Static("SetUnitActiveS", [](People& self, bool active) { self.SetUnitActive(active); })
      .Static("SetUnitFootprintsActiveS",
              [](Ref<People> self, bool active) {
                if (self) self->SetUnitFootprintsActive(active);
              })
      .Static("FadeOutS", [](Ref<People> self) {
        if (self) self->FadeOut();
      });
}

}  // namespace

void People::Describe(Engine::Type<People>& type) {
  DescribeEnumerations(type);
  DescribeStaticForms(type);
  type.Field("WorldPaths", &People::WorldPaths, Engine::kVisibleToLua)
      .Field("m_resource_icon", &People::m_resource_icon, Engine::kVisibleToLua)
      .Field("m_footprint_gameobject", &People::m_footprint_gameobject, Engine::kVisibleToLua)
      .Field("m_state", &People::m_state, Engine::kVisibleToLua)
      .Method("IsStop", &People::IsStop)
      .Method("ResetUnitPos", &People::ResetUnitPos)
      .Method("FadeOut", &People::FadeOut)
      .Method("OnSpawn", &People::OnSpawn)
      .Method("OnDespawn", &People::OnDespawn);
}

Troop::CellBase& People::Unit() const { return Require(m_unit, "the figure's unit"); }

Troop::AnimationBase& People::Animator() const {
  return Require(Unit().GetComponent<Troop::AnimationBase>(), "the unit's animator");
}

void People::InitCitizen(Engine::GameObject& unit, Engine::Color color) {
  Troop::CellBase& cell = Require(unit.GetComponent<Troop::CellBase>(), "the unit's cell");
  Require(unit.GetComponent<Engine::SpriteRenderer>(), "the unit's sprite renderer").color = color;
  Require(unit.GetComponent<Troop::AnimationBase>(), "the unit's animator").FadeIn();
  m_unit_dummy = Require(GetComponent<Troop::CellClone>(), "the figure's slot dummy");
  // Reached only when every required component was found, so a call that throws earlier leaves the
  // figure's unit as it was. The figure and its dummy must point to the same unit.
  m_unit_dummy->m_unit = m_unit = cell;

  cell.InitDummy(m_unit_dummy);
  cell.SetSpriteLoigicalState(Troop::ENMU_SPRITE_STATE::IDLE);
  cell.Order(MoveState::STATIC);
  cell.unitType() = 0;
}

void People::SetState(CitizenState state, Vector2 current, Vector2 target, float speed, Load carry) {
  // Comes first because it throws when there is no unit, before the figure has been moved or any
  // field changed.
  OrderUnit(state, speed);
  PlaceAt(current);
  m_start_pos = current;
  m_target_pos = target;
  GetTransform().SetForward(OnGround(Normalized(target - current)));  // less than 1e-5 apart, it keeps its facing
  if (Walks(state)) {
    m_move_speed = UsableSpeed(speed);
    // Needs the start, target and speed set above.
    StartSegment();
  }
  // `RequestParticles` reads this field, so it must be set before that call. `ShowLoad` in turn
  // relies on the position and facing set earlier.
  m_state = state;
  ShowLoad(carry);
  RequestParticles();
}

void People::OrderUnit(CitizenState state, float speed) {
  Troop::CellBase& unit = Unit();
  if (state == CitizenState::DEAD) {
    unit.Order(MoveState::UNBOUND);
    if (unit.IsActiveAndEnabled()) unit.PlayDeadParticle();
    // Giving the figure back leads to `OnDespawn`, which empties `m_unit`; that is why the unit is
    // tested again below and in `RequestParticles`.
    GiveBack();
  } else {
    if (Walks(state)) m_move_speed = UsableSpeed(speed);
    // IDLE passes on the speed of the last walk and ignores the argument. The other standing
    // states leave the unit's speed alone.
    if (Walks(state) || state == CitizenState::IDLE) unit.SetMoveSpeed(m_move_speed);
    unit.Order(MoveState::CHASE);
  }
  if (m_unit) m_unit->SetSpriteLoigicalState(GetUnitSpriteState(state));
}

Troop::ENMU_SPRITE_STATE People::GetUnitSpriteState(CitizenState state) {
  const bool hasSheet = state >= CitizenState::MOVE && state <= CitizenState::HIDE;
  // The number is carried over unchanged, so both enumerations must agree from MOVE (1) to HIDE
  // (8). IDLE, DEAD and NUMBER all give the idle sprite.
  return hasSheet ? static_cast<Troop::ENMU_SPRITE_STATE>(state) : Troop::ENMU_SPRITE_STATE::IDLE;
}

void People::StartSegment() {
  m_move_timer = 0;
  // A distance of 0.18 at speed 0.09 takes 2 seconds. Equal start and target give 0, which already
  // counts as stopped.
  m_move_time = Distance(m_start_pos, m_target_pos) / m_move_speed;
}

// Keeps the present height, since points carry only x and z.
void People::PlaceAt(Vector2 point) const { GetTransform().SetPosition(OnGround(point, GetTransform().Position().y)); }

void People::ShowLoad(Load carry) const {
  const Engine::Transform& figure = GetTransform();
  for (size_t index = 0; index < m_resource_icon.size(); ++index) {
    const Ref<Engine::GameObject> icon = m_resource_icon[index];
    // The load's number is the icon's index, so BUCKET picks icon 4. NONE is 5 and matches nothing
    // as long as the list holds no more than five icons.
    const bool carried = index == static_cast<size_t>(carry);
    // Visits all icons, so the previous load's icon is hidden as the new one appears. While the
    // unit is inactive the carried icon stays hidden, but is still put in place.
    ObjectCommon::SetObjActive(icon, carried && m_citizen_active);
    if (!icon || !carried) continue;
    icon->GetTransform().SetPosition(figure.Position() + figure.Forward() * carry_resoruce_forward_offset +
                                     figure.Up() * carry_resoruce_up_offset);
    icon->GetTransform().SetEulerAngles(kIconAngles);
  }
}

void People::RequestParticles() const {
  if (m_state == CitizenState::BUILD) {
    Animator().SetParticleParams("build_3010", static_cast<int>(m_state), kHammerFrame);
  } else if (m_state == CitizenState::FIREFIGHTING) {
    Animator().SetParticleParams("build_3012", static_cast<int>(m_state), kSplashFrame);
  } else if (m_unit) {
    Animator().SetParticleParams("", -1, -1);
  }
}

void People::Update() {
  // The second test also protects the division below.
  if (!Walks(m_state) || m_move_time == 0) return;
  // A step that fails is dropped without a word, and the next frame tries again.
  try {
    const float progress = m_move_timer / m_move_time;
    if (progress >= 1) {
      // Snaps to the exact target, as the last step may overshoot. The time is cleared only
      // afterwards, so if placing fails the segment is still running and can be retried.
      PlaceAt(m_target_pos);
      m_move_time = 0;
    } else {
      // Placed before the timer advances, so the first frame draws the start point. With 1 of 2
      // seconds elapsed, the figure stands halfway.
      PlaceAt(Lerp(m_start_pos, m_target_pos, progress));
      m_move_timer += Engine::Time::Delta();
    }
  } catch (const std::exception&) {
  }
}

void People::ResetUnitPos() {
  // Fetched first, so that a missing unit throws before the segment is touched.
  Troop::CellBase& unit = Unit();
  m_start_pos = GetTransform().Position().XZ();
  // The speed is kept, so only the remaining distance is timed: halfway along 0.18 at speed 0.09,
  // the new segment takes 1 second.
  StartSegment();
  unit.Order(MoveState::STATIC);
}

void People::SetUnitActive(bool active) {
  m_citizen_active = active;
  Unit().GetGameObject().SetActive(active);
  // Footprints return with the unit only if `SetUnitFootprintsActive` has not turned them off.
  if (m_has_footprints) ObjectCommon::SetObjActive(m_footprint_gameobject, active);
  // `!active` in the condition skips the loop on activation; icons are only ever hidden here.
  for (size_t index = 0; !active && index < m_resource_icon.size(); ++index) {
    ObjectCommon::SetObjActive(m_resource_icon[index], false);
  }
}

void People::SetUnitFootprintsActive(bool active) {
  m_has_footprints = active;
  ObjectCommon::SetObjActive(m_footprint_gameobject, active);
}

void People::FadeOut() {
  // Must run while the unit is still bound, because `GiveBack` releases it. The figure is given
  // back whether or not the fade starts.
  if (Animator().Fadeout()) GetTransform().SetParent(nullptr);
  GiveBack();
}

void People::GiveBack() const { Troop::RecycleInstance(Ref<Engine::GameObject>(GetGameObject())); }

void People::OnDespawn() {
  // Emptied before the unit is recycled, so that from here on `Unit` throws instead of reaching a
  // unit that has been handed back.
  const Ref<Troop::CellBase> unit = std::exchange(m_unit, nullptr);
  m_unit_dummy = nullptr;
  Troop::RecycleInstance(unit);
}

}  // namespace CityLife
