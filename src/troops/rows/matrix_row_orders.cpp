// What a row block does with its formation's orders: states, the attack layout, targets, casualties and skills.
#include <algorithm>

#include "troops/animation/animation_base_3d.h"
#include "troops/animation/animation_hero.h"
#include "troops/animation/animation_robot.h"
#include "troops/formation/troops.h"
#include "troops/rows/matrix_row.h"
#include "troops/units/unit_orders.h"

namespace Troop {
namespace {

using Engine::Ref;
using Engine::Vector3;
using enum CellBase::MOVE_STATE;

// How far a slot's z may lie from a sub-row's offset and still count as in it.
constexpr float kSubRowTolerance = 0.05f;
constexpr float kHeroLane = 0.75f;  // how far each half of the front rank steps aside
constexpr float kCloseUpChaseFactor = 1.2f;
constexpr float kOpenUpChaseFactor = 1;
// Where the search for the foremost hero slot starts. A hero row without slots answers this plus
// its own z.
constexpr float kNoFront = -999;

}  // namespace

// Gives the units their look first, then speed and movement. IDLE and SET_AROUND pass over the
// given speed and use the one kept from the last move or fight.
void MatrixRow::SetState(ENMU_SQUARE_STAT state, Vector3 current_pos, Vector3 target_pos, float move_speed,
                         bool isMoveAtk) {
  SetUnitLogicalState(state);
  switch (state) {
    case ENMU_SQUARE_STAT::MOVE:
      m_move_speed = ValidMoveSpeed(move_speed);
      [[fallthrough]];
    case ENMU_SQUARE_STAT::IDLE:
      ChangeUnitChaseSpeed(m_move_speed * m_chase_speed_factor);
      ChangeUnitMoveState(CHASE, false);
      break;
    case ENMU_SQUARE_STAT::SET_AROUND:
      ChangeUnitChaseSpeed(m_move_speed * m_set_around_speed_factor);
      ChangeUnitMoveState(CHASE, false);
      break;
    case ENMU_SQUARE_STAT::FIGHT:
      OrderFight(move_speed, isMoveAtk);
      break;
    default:
      break;
  }
  // Stored last, because OrderFight still has to read the previous state from m_curState.
  m_current_pos = current_pos;
  m_target_pos = target_pos;
  m_curState = state;
}

void MatrixRow::OrderFight(float move_speed, bool isMoveAtk) {
  // With no moving attack before or now, speeds stay as they are, and a row that is already
  // fighting sends NUMBER, which in Cell::ChangeMoveState only settles units that were waiting to
  // rest. When a moving attack starts, goes on or has just ended, the code below runs instead.
  if (!std::exchange(m_lastMoveAtk, isMoveAtk) && !isMoveAtk) {
    return ChangeUnitMoveState(m_curState == ENMU_SQUARE_STAT::FIGHT ? NUMBER : CHASE, false);
  }
  // A speed of 0 means no new speed, so the last one is kept.
  if (move_speed != 0) m_move_speed = move_speed;
  ChangeUnitChaseSpeedForce(m_move_speed);
  ChangeUnitMoveState(CHASE, isMoveAtk);
}

void MatrixRow::SetUnitLogicalState(ENMU_SQUARE_STAT state) {
  ForEachUnit([&](CellBase& unit) {
    unit.SetSpriteLoigicalState(GetUnitSpriteState(state));
    if (state == ENMU_SQUARE_STAT::DEAD) unit.PlayDeadParticle();
  });
  // Waits until the loop is over, since each unit must still exist to get its state and play its
  // particle.
  if (state == ENMU_SQUARE_STAT::DEAD) DestroyUnit();
}

void MatrixRow::ChangeUnitMoveState(CellBase::MOVE_STATE state, bool isMoveAtk) {
  ForEachUnit([&](CellBase& unit) {
    // The mode goes before the order, because a unit that starts to chase reads its mode to decide
    // whether to turn to its slot's facing.
    unit.SetChaseMode(isMoveAtk ? CellBase::CHASE_MODE::ROTATE_SPRITE : CellBase::CHASE_MODE::ORIGIN_SPRITE);
    unit.Order(state, isMoveAtk);
  });
}

void MatrixRow::ChangeUnitChaseSpeed(float factor) {
  ForEachUnit([&](CellBase& unit) { unit.SetMoveSpeed(factor); });
}

void MatrixRow::ChangeUnitChaseSpeedForce(float speed) {
  ForEachUnit([&](CellBase& unit) { unit.SetMoveSpeedForce(speed); });
}

void MatrixRow::SetAttackPhase(bool attacking) {
  m_isAttack = attacking;
  ForEachUnit([&](CellBase& unit) { unit.isAttackState = attacking; });
}

// Finds the sub-row by the slot's original z where that is known, so a slot moved by the attack
// layout still finds its own. With offsets 0 and -1, z -1.03 gives sub-row 1. A z that matches no
// offset gives 0.
int MatrixRow::GetSubRowNum(const CellClone& slot) const {
  const float z = slot.InitedOrgPos() ? slot.OrgPos().z : slot.GetTransform().LocalPosition().z;
  const auto found =
      std::ranges::find_if(m_sub_row_zoffset, [&](float sub_row) { return std::abs(sub_row - z) <= kSubRowTolerance; });
  return found == m_sub_row_zoffset.end() ? 0 : static_cast<int>(found - m_sub_row_zoffset.begin());
}

// Groups the slots on the first call and returns the kept grouping afterwards, so slots that
// change later do not show until it is dropped.
const MatrixRow::SlotGroups& MatrixRow::GetDummyByInnerRow() {
  if (m_dummy_array_byrow) return *m_dummy_array_byrow;
  SlotGroups groups;
  for (const Ref<CellClone>& slot : m_dummy_array) groups.GetOrAdd(GetSubRowNum(*slot)).push_back(slot);
  return m_dummy_array_byrow.emplace(std::move(groups));
}

void MatrixRow::FillRows(std::vector<SlotList>& rows) {
  for (const auto& [sub_row, slots] : GetDummyByInnerRow()) rows.push_back(slots);
}

// The z of the block's front in its parent's space. A hero row takes its foremost slot, any other
// row the first slot of sub-row 0; without one, or once destroyed, the answer is 0.
float MatrixRow::GetInnerFirstRowZ() {
  if (IsDestroyed()) return 0;
  float front = kNoFront;
  if (IsHeroRow()) {
    for (const Ref<CellClone>& slot : m_dummy_array) {
      if (slot) front = std::max(front, slot->GetTransform().LocalPosition().z);
    }
  } else {
    const SlotList* first = GetDummyByInnerRow().Find(0);
    if (!first || !first->front()) return 0;
    front = first->front()->GetTransform().LocalPosition().z;
  }
  return front + GetTransform().LocalPosition().z;
}

void MatrixRow::TransformAtkFormation(bool apply, float zOffset, float step, bool immediate) {
  // Asking for the layout already in force does nothing; otherwise a second order would shift the
  // slots twice.
  if (std::exchange(m_hasAtkFormation, apply) == apply) return;
  if (!immediate) {
    ChangeUnitMoveState(CHASE, false);
    ChangeUnitChaseSpeed(apply ? kCloseUpChaseFactor : kOpenUpChaseFactor);
  }
  if (apply) {
    // Kept so that leaving the layout takes back exactly what entering it added. The offsets
    // passed in when leaving are not used.
    m_atkOffset = zOffset;
    m_atkOffsetStep = step;
    ShiftSubRows(1, "atk");
  } else {
    ShiftSubRows(-1, "Normal");
    DropGrouping();
  }
}

// Moves the slots into the attack layout with sign 1 and back with -1. With offset 3 and step 1,
// sub-rows 0, 1 and 2 go forward by 3, 2 and 1, which closes the gaps between them.
void MatrixRow::ShiftSubRows(float sign, std::string_view warning) {
  const SlotGroups& groups = GetDummyByInnerRow();
  // Expects the keys to run from 0 without gaps; a missing one is logged and passed over.
  for (int sub_row = 0; sub_row < static_cast<int>(groups.size()); ++sub_row) {
    const SlotList* slots = groups.Find(sub_row);
    if (!slots) {
      Engine::Log::Warning("{}: dummy_array_byrow not contains key ---- {}", warning, sub_row);
      continue;
    }
    const float lane = m_isFirstRow && sub_row == 0 ? kHeroLane : 0;
    const float forward = m_atkOffset - m_atkOffsetStep * static_cast<float>(sub_row);
    for (size_t index = 0; index < slots->size(); ++index) {
      const Ref<CellClone>& slot = (*slots)[index];
      if (!slot) continue;
      // The first half steps to -x and the rest to +x, which opens a lane in the middle. Of 4
      // slots 2 go each way; of 5, 3 go to -x. Elsewhere than the front rank, lane is 0.
      const Vector3 shift{2 * index < slots->size() ? -lane : lane, 0, forward};
      slot->GetTransform().SetLocalPosition(slot->GetTransform().LocalPosition() + shift * sign);
    }
  }
}

// Forgets the layout without moving any slot back.
void MatrixRow::ResetAtkFormationParam() {
  m_hasAtkFormation = false;
  m_atkOffset = m_atkOffsetStep = 0;
}

void MatrixRow::SetAttackTarget(const MatrixRow& enemy) {
  // Against an empty row the units keep the targets they have.
  if (enemy.CheckSquareRowIsEmpty()) return;
  for (const Ref<CellClone>& slot : m_dummy_array) {
    if (slot && slot->m_unit) slot->Engage(enemy.GetAttackTarget(*slot));
  }
}

// Prefers the slot at the same row and column, then the nearest in the same row, and only if that
// row has no slot the nearest of all. For column 4 against a row with columns 0 to 2, the nearest
// of those three is taken.
Ref<CellClone> MatrixRow::GetAttackTarget(const CellClone& from) const {
  bool has_sub_row = false;
  for (const Ref<CellClone>& slot : m_dummy_array) {
    if (!slot || slot->row != from.row) continue;
    if (slot->col == from.col) return slot;
    has_sub_row = true;
  }
  return NearestSlot(m_dummy_array, from.GetTransform().Position(),
                     [&](const CellClone& slot) { return !has_sub_row || slot.row == from.row; });
}

void MatrixRow::AttackCity(Ref<Engine::GameObject> city) {
  ForEachUnit([&](CellBase& unit) { unit.SetAttackTarget(city); });
}

// Groups by unit type only the slots that hold a unit, so callers may use m_unit without a check.
MatrixRow::SlotGroups MatrixRow::GetUnitDummyDict() const {
  SlotGroups slots;
  for (const Ref<CellClone>& slot : m_dummy_array) {
    if (slot && slot->m_unit) slots.GetOrAdd(slot->m_unit->unitType()).push_back(slot);
  }
  return slots;
}

// Compares the units seated now with those that the row's current counts call for at this level,
// and returns the slots that are too many. The counts must therefore be updated first.
SlotList MatrixRow::Casualties() {
  Engine::OrderedMap<int, ptrdiff_t> shown;
  for (const std::vector<int>& row : squareRowInfo().GetExpandedUnitMap(Formation().GetCurrentLodLevel())) {
    for (const int id : row) ++shown.GetOrAdd(id);
  }
  const SlotGroups slots_by_id = GetUnitDummyDict();
  SlotList casualties;
  for (const auto& [id, count] : shown) {
    const SlotList* slots = slots_by_id.Find(id);
    // The id's last slot is among those that stay.
    if (slots && count < std::ssize(*slots)) {
      // Takes as many as there are too many: of slots a, b, c, d, e with count 2 it takes b, c, d
      // and leaves a and e. Count is at least 1 here, since an id enters shown only by being
      // counted.
      casualties.insert(casualties.end(), slots->begin() + count - 1, slots->end() - 1);
    }
  }
  // An id that is no longer shown at all loses every slot.
  for (const auto& [id, slots] : slots_by_id) {
    if (!shown.Contains(id)) casualties.insert(casualties.end(), slots.begin(), slots.end());
  }
  return casualties;
}

void MatrixRow::UpdateUnitNumber() {
  if (IsHeroRow()) return;
  const SlotList casualties = Casualties();
  m_remove_num = static_cast<int>(casualties.size());
  for (const Ref<CellClone>& slot : casualties) {
    // The particle needs the unit, so it comes before KillUnit; the slot leaves the list before it
    // is recycled.
    slot->m_unit->PlayDeadParticle();
    slot->KillUnit();
    std::erase(m_dummy_array, slot);
    RecycleInstance(slot);
  }
}

void MatrixRow::HeroSkillAni(int heroId, Vector3 pos, const std::string& effect, float radius) {
  if (!IsHeroRow()) return;
  const SlotGroups heroes = GetUnitDummyDict();
  if (!heroes.Contains(heroId)) return;
  // If several slots hold this hero, only the first plays the skill.
  const CellBase& unit = *heroes.At(heroId).front()->m_unit;
  if (const auto sprite = unit.GetComponent<AnimationHero>()) {
    sprite->PlaySkill(pos, effect, radius);
  } else if (const auto model = unit.GetComponent<AnimationBase3D>()) {
    model->PlaySkill(pos, effect, radius);
  }
}

void MatrixRow::AirshipSkillAni(int /*airship*/, Vector3 pos, const std::string& effect, float radius) {
  if (m_dummy_array.empty() || !m_dummy_array.front() || !m_dummy_array.front()->m_unit) return;
  if (const auto robot = m_dummy_array.front()->m_unit->GetComponent<AnimationRobot>()) {
    robot->PlaySkill(pos, effect, radius);
  }
}

void MatrixRow::RageFull() {
  if (!IsHeroRow()) return;
  // A copy, because the loop raises curRageFullHero; comparing with the field itself would let the
  // next hero match as well.
  const int turn = curRageFullHero;
  int heroes = 0;
  ForEachUnit([&](CellBase& unit) {
    if (heroes++ != turn) return;
    if (const auto animator = unit.GetComponent<AnimationHero>()) animator->PlayMpFull();
    ++curRageFullHero;
  });
  // Starts over after the last hero: with three, the calls go 0, 1, 2, 0. It also recovers when
  // the row has shrunk below the turn.
  if (curRageFullHero >= heroes) curRageFullHero = 0;
}

}  // namespace Troop
