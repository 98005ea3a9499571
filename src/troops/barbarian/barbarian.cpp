/*
 * Fills the hero row from formation data, turns later counts into deaths, and closes up the rows
 * when the front is wiped out. InitFormationData saves the authored layout before it changes
 * anything, and OnSpawn restores from that copy when the object is used again. SetFormationData
 * merges new counts into the stored ones, kills the surplus, then checks the front row.
 */
#include "troops/barbarian/barbarian.h"

#include "engine/reflect/type.h"
#include "troops/description/cell_datas.h"
#include "troops/formation/troops.h"

namespace Troop {
namespace {

using Engine::Transform;
using Engine::Vector3;

// The two halves of a new front row step aside by different amounts.
constexpr float kLeftShift = -0.3f;
constexpr float kRightShift = 0.65f;

void Shift(Transform& transform, Vector3 offset) { transform.SetLocalPosition(transform.LocalPosition() + offset); }

}  // namespace

void Barbarian::Describe(Engine::Type<Barbarian>& type) { type.Field("m_squareRows", &Barbarian::m_squareRows); }

BarbarianConfig& Barbarian::Row(int index) const { return Require(At(m_squareRows, index), "a barbarian row"); }

MatrixRow& Barbarian::Block(int index) const {
  return Require(Row(index).GetComponent<MatrixRow>(), "a barbarian row's MatrixRow");
}

void Barbarian::InitFormationData(std::string_view square_info) {
  try {
    // Done once, before the slots are overwritten; a later call would save the heroes of an
    // earlier formation as the authored ones.
    if (m_initRowZ.empty()) RememberAuthored();
    ParseFormationData(square_info);
    for (int index = 0; index < std::ssize(m_heros); ++index) {
      // More heroes than slots throws here. The slots already written keep their new heroes, and
      // the error is logged below.
      BarbarianConfig::UnitDummyConfig& slot = Engine::At(Row(0).m_UnitDummys, index);
      slot.unitType = m_heros[index];
      slot.unitPrefab = CellDatas::GetInstance().ReadUnitPrefabPathByType(slot.unitType);
    }
  } catch (const std::exception& error) {
    Engine::Log::Error("{}     Message:{}    square_info:{}", Name(), error.what(), square_info);
  }
}

void Barbarian::RememberAuthored() {
  m_authored_heros = Row(0).m_UnitDummys;
  for (int row = 0; row < RowCount(); ++row) m_initRowZ.push_back(Row(row).GetTransform().LocalPosition().z);
}

void Barbarian::OnSpawn() {
  for (int row = 0; row < std::ssize(m_initRowZ); ++row) {
    Transform& transform = Row(row).GetTransform();
    transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, m_initRowZ[row]});
  }
  // With no saved rows the template was never changed, and the saved slots are empty, so copying
  // them would wipe the row.
  if (!m_initRowZ.empty()) Row(0).m_UnitDummys = m_authored_heros;
  m_squareInfo.Clear();
  m_heros.clear();
  m_curFirstRowIdx = kFrontRow;
}

void Barbarian::ParseFormationData(std::string_view square_info) {
  MergeFormationInfo(FormationInfo(square_info), m_squareInfo, m_heros);
}

void Barbarian::SetFormationData(std::string_view square_info) {
  ParseFormationData(square_info);
  for (const auto& [category, counts] : m_squareInfo) {
    // Survivors are worked out from all slots, not from the living, so repeating the same counts
    // does not kill again. With 12 alive and 8 to survive, 4 die.
    const int survivors = SurvivingSlots(counts, GetAllUnitTotalNumByCategory(category));
    DieUnitByCategory(category, GetAllUnitNumByCategory(category) - survivors);
  }
  CheckAndUpdateRowClear();
}

int Barbarian::GetAllUnitTotalNumByCategory(int category) const {
  int slots = 0;
  for (const auto& row : m_squareRows) slots += row->UnitTotalNumByCategory(category);
  return slots;
}

int Barbarian::GetAllUnitNumByCategory(int category) const {
  int units = 0;
  for (const auto& row : m_squareRows) units += row->UnitNumByCategory(category);
  return units;
}

void Barbarian::DieUnitByCategory(int category, int number) {
  // Rows are asked in list order, heroes first, and what a row reports is taken off the rest. Of 5
  // deaths, a row that reports 3 leaves 2 for the next.
  for (const auto& row : m_squareRows) number -= row->DieUnits(category, number);
}

// With no soldier left, it is the heroes' turn.
int Barbarian::FirstLivingRow() const {
  for (int row = kFrontRow; row < RowCount(); ++row) {
    if (Row(row).AllUnitNum() > 0) return row;
  }
  return 0;
}

void Barbarian::CheckAndUpdateRowClear() {
  // Read before the loop, which moves row 1 as well when the heroes in row 0 come forward.
  const float front_z = Row(kFrontRow).GetTransform().LocalPosition().z;
  const int front = FirstLivingRow();
  // The exchange records the new front and stops if it was recorded already, so a row is moved up
  // and split once.
  if (front == kFrontRow || std::exchange(m_curFirstRowIdx, front) == front) return;
  // With rows 1, 2 and 3 at z 0, -3 and -6 and row 1 dead, the advance is 3: row 2 goes to 0 and
  // row 3 to -3. The rows behind keep their spacing.
  const float advance = front_z - Row(front).GetTransform().LocalPosition().z;
  for (int row = front; row < RowCount(); ++row) {
    Block(row).ChangeUnitMoveState(CellBase::MOVE_STATE::CHASE, false);
    if (row == front) OpenHeroLane(row);
    Shift(Row(row).GetTransform(), {0, 0, advance});
  }
  Require(GetComponent<Troops>(), "the barbarians' Troops").UpdateLod();
}

void Barbarian::OpenHeroLane(int row) {
  Block(row).SetIsFirstRow(true);
  const auto& slots = Row(row).m_UnitDummys;
  for (size_t index = 0; index < slots.size(); ++index) {
    // The middle slot of an odd row counts as left: of 5 slots, 0 to 2 move by -0.3 and 3 to 4 by
    // 0.65. The two halves end up 0.95 further apart in x if the slots are listed from left to
    // right.
    Shift(*slots[index].unitDummy, {2 * index < slots.size() ? kLeftShift : kRightShift, 0, 0});
  }
}

}  // namespace Troop
