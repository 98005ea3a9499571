/*
 * Builds the slots and units of a row block and takes them down again. After InitRow has stored
 * the counts and the formation, ResetUnit discards what stands and starts the loads. A loaded slot
 * waits in m_waiting_dummies until its unit arrives, then moves to m_dummy_array; a spare hero
 * slot moves there without one. Visits, fades and Hide walk that second list, so they reach only
 * what has arrived, and later arrivals pick up the formation's state as they are seated.
 */
#include "troops/rows/matrix_row.h"

#include <algorithm>
#include <set>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "troops/description/cell_datas.h"
#include "troops/description/troops_datas.h"
#include "troops/formation/troops.h"
#include "troops/units/unit_orders.h"
#include "troops/units/unit_template.h"

namespace Troop {
namespace {

using Engine::Ref;
using Engine::Vector3;

constexpr int kSpareHeroSlot = 2;  // the hero offset at which the spare slots stand

// A type of its own, so that Engine::Lasting is asked for this set and not for just any set of
// ints.
struct UnknownUnits : std::set<int> {};

}  // namespace

void MatrixRow::Describe(Engine::Type<MatrixRow>& type) {
  type.Field("m_chase_speed_factor", &MatrixRow::m_chase_speed_factor)
      .Field("m_set_around_speed_factor", &MatrixRow::m_set_around_speed_factor)
      .Field("m_row_height", &MatrixRow::m_row_height)
      .Field("m_unit_dummy_prefab", &MatrixRow::m_unit_dummy_prefab)
      .Field("m_expansivity", &MatrixRow::m_expansivity);
}

void MatrixRow::InitRow(std::string_view row_info_str, int row_number, int row_category, Engine::Color unit_color,
                        Troops& formation) {
  InitRowBarbarian(row_info_str, row_number, row_category, unit_color, formation);
  // Only grid blocks take their height from the tables; a block set up by InitRowBarbarian
  // directly keeps the one it has.
  m_row_height = CellDatas::GetInstance().ReadRowDepth(row_category, formation.GetFormationType());
}

void MatrixRow::InitRowBarbarian(std::string_view row_info_str, int row_number, int row_category,
                                 Engine::Color unit_color, Troops& formation) {
  // Has to come first, since it clears the counts that are emplaced below.
  StartAfresh();
  m_formation = formation;
  m_unit_color = unit_color;
  m_square_row_info.emplace(row_info_str, row_number, row_category, formation.GetFormationType());
}

MatrixRowInfo& MatrixRow::squareRowInfo() {
  if (!m_square_row_info) throw Engine::Error("the row block {} has no counts", Name());
  return *m_square_row_info;
}

Troops& MatrixRow::Formation() const { return Require(m_formation, "the row block's formation"); }

void MatrixRow::ForEachUnit(Engine::FunctionRef<void(CellBase&)> visit) const {
  for (const Ref<CellClone>& slot : m_dummy_array) {
    if (slot && slot->m_unit) visit(*slot->m_unit);
  }
}

Ref<CellBase> MatrixRow::FirstUnit() const {
  // A listed slot can lack a unit, as the spare hero slots do, so the first slot is not enough.
  const auto slot = std::ranges::find_if(m_dummy_array, [](const auto& each) { return each && each->m_unit; });
  return slot == m_dummy_array.end() ? nullptr : (*slot)->m_unit;
}

void MatrixRow::ForceUpdateLod() {
  TransformAtkFormation(false, 0, 0, true);
  ResetUnit();
}

void MatrixRow::ResetUnit() {
  // The grouping refers to slots that are about to go, and old depths would mix with those of the
  // new layout.
  DropGrouping();
  m_sub_row_zoffset.clear();
  DestroyUnit();
  if (Formation().GetFormationType() == ENMU_MATRIX_TYPE::BARBARIAN) {
    // Authored rows are built without looking at the counts. Any other block that has none is left
    // empty, without an error.
    UpdateUnitPositionBarabarian();
  } else if (m_square_row_info) {
    UpdateUnitPosition();
  }
}

void MatrixRow::DestroyUnit() {
  // Renewed before anything is given back, so that loads still under way belong to the former
  // build and not to the next.
  m_loadFrame.Renew();
  // An authored slot serves the formation's next use too, which starts visible.
  for (const auto& [slot, scale] : std::exchange(m_hidden_slots, {})) {
    if (slot) slot->SetLocalScale(scale);
  }
  for (SlotList* slots : {&m_dummy_array, &m_waiting_dummies}) {
    // Each list is emptied before its slots are recycled, so the block no longer lists a slot that
    // is on its way out.
    for (const Ref<CellClone>& slot : std::exchange(*slots, {})) {
      if (!slot) continue;
      // The unit is released first, while the slot that holds it still exists.
      RecycleInstance(slot->ReleaseUnit());
      // An authored slot was never loaded, so it stays.
      RecycleInstance(slot);
    }
  }
  // Cleared and not recycled, because these slots are in m_dummy_array too and went back in the
  // loop above.
  m_dummy_dynamic_array.clear();
}

// A pooled block, and an authored one whose formation was pooled, would otherwise carry the orders of its last use into
// this one: a block that still believed it was fighting would only settle its units on the first fight order, and
// units would arrive in the attack phase. The layout's own fields were cleared at despawn.
void MatrixRow::StartAfresh() {
  m_square_row_info.reset();
  m_move_speed = 1;
  m_sub_row_zoffset.clear();
  m_remove_num = 0;
  m_lastMoveAtk = false;
  m_current_pos = m_target_pos = {};
  m_curState = ENMU_SQUARE_STAT::IDLE;
  ResetAtkFormationParam();
  m_isFirstRow = m_isLastRow = m_isAttack = false;
  DropGrouping();
  curRageFullHero = 0;
}

void MatrixRow::OnDespawn() {
  DestroyUnit();
  SetEnabled(false);
  DropGrouping();
  ResetAtkFormationParam();
  m_lastMoveAtk = m_isFirstRow = m_isLastRow = false;
}

void MatrixRow::UpdateUnitPosition() {
  if (!RequireFixedAsset(m_unit_dummy_prefab, "a template with a CellClone: the slot that each unit follows")) return;
  const int lod_level = Formation().GetCurrentLodLevel();
  const DisplayMap map = m_square_row_info->GetExpandedUnitMap(lod_level);
  for (int display_row = 0; display_row < std::ssize(map); ++display_row) {
    // Lengths of 4 and 3 make seven slots in two sub-rows. Column 2 of both shows the unit in
    // map[display_row][2].
    const std::vector<int> lengths = m_square_row_info->GetSubRowLengths(display_row, map, lod_level);
    const int sub_rows = static_cast<int>(lengths.size());
    for (int sub_row = 0; sub_row < sub_rows; ++sub_row) {
      for (int column = 0; column < lengths[sub_row]; ++column) {
        // Every sub-row repeats the ids of the first columns.
        const PlannedSlot plan{
            {display_row, sub_row, sub_rows, column, lengths[sub_row]}, map[display_row][column], lod_level};
        // The plan is copied into the callback, as the slot can arrive long after this loop has
        // ended.
        LoadSlot({this, [plan](MatrixRow& self, CellClone& slot) { self.OnSlotLoaded(slot, plan); }});
      }
    }
  }
}

void MatrixRow::LoadSlot(Engine::Callback<void(CellClone&)> arrive) {
  m_loadFrame.Load<CellClone>(this, m_unit_dummy_prefab, Afterlife::Destroyed,
                              [arrive = std::move(arrive)](MatrixRow& self, CellClone& slot) {
                                // Listed as waiting before `arrive` runs, so that DestroyUnit
                                // finds the slot even if its unit never comes, and AddSlot can
                                // take it off again.
                                self.m_waiting_dummies.emplace_back(slot);
                                // Parented before `arrive`, which sets positions in the block's
                                // space.
                                slot.GetTransform().SetParent(self.GetTransform(), false);
                                arrive(slot);
                              });
}

void MatrixRow::OnSlotLoaded(CellClone& slot, const PlannedSlot& plan) {
  Vector3 position = ProvidePosition(plan.place, squareRowInfo().rowCategory());
  if (IsHeroRow()) {
    // Hero offsets are numbered from 1, so column 0 reads offset 1. The provider gives heroes
    // zero, which leaves the offset as the whole position.
    position += HeroOffset(plan.place.column + 1);
    // A spare slot never gets a unit, but counts wherever slots do: for the block's front, and as a target.
    LoadSlot({this, [place = plan.place](MatrixRow& self, CellClone& spare) {
                spare.GetTransform().SetLocalPosition(self.HeroOffset(kSpareHeroSlot));
                self.AddGridSlot(spare, place);
              }});
  }
  slot.GetTransform().SetLocalPosition(position);
  const std::string* path = TroopsDatas::Instance().FindPrefab(plan.unit_id);
  // The slot stays among the waiting ones, unlisted and without a unit, until the next
  // DestroyUnit.
  if (!path) return ReportUnknownUnit(plan.unit_id);
  // Slot, plan and path are captured by value, since this function has returned by the time a
  // later load ends.
  m_loadFrame.Load<CellBase>(this, *path, Afterlife::Destroyed,
                             [slot = Ref(&slot), plan, path = *path](MatrixRow& self, CellBase& unit) {
                               ReportUnitTemplateOnce(path, unit.GetGameObject());
                               self.OnUnitLoaded(*slot, unit, plan);
                             });
}

// A formation of many slots would otherwise say it for each of them, and at each rebuild.
void MatrixRow::ReportUnknownUnit(int unit_id) {
  static std::set<int>& reported = Engine::Lasting<UnknownUnits>();
  // insert reports false in `second` for an id that is already in the set, so each id is logged
  // once.
  if (!reported.insert(unit_id).second) return;
  Engine::Log::Error(
      "no template is filed for the unit id {}, so its units are missing: file one with "
      "TroopsDatas:InitPrefab({}, path) before the formation is built",
      unit_id, unit_id);
}

void MatrixRow::OnUnitLoaded(CellClone& slot, CellBase& unit, const PlannedSlot& plan) {
  AddGridSlot(slot, plan.place);
  SeatUnit(slot, unit, plan.unit_id, plan.lod_level);
  // A hero's offset is already in its slot's position, so the army offset is for the other
  // categories only.
  if (IsHeroRow()) return;
  // OnSlotLoaded has called ProvidePosition before any unit arrives, and that makes a provider
  // where none was set.
  const int group = static_cast<int>(m_posProvider->GetSquareType());
  unit.GetTransform().SetLocalPosition(TroopsDatas::Instance().GetArmyOffset(group, squareRowInfo().rowCategory()));
}

Vector3 MatrixRow::HeroOffset(int hero_slot) const {
  const HeroOffsetItem offset = CellDatas::GetInstance().ReadHeroOffset(hero_slot, Formation().GetFormationType());
  return {offset.m_x_offset, 0, offset.m_z_offset};
}

void MatrixRow::AddGridSlot(CellClone& slot, const GridPlace& place) {
  // The row is the sub-row within its display row. Slots of different display rows can therefore
  // share the same row and col.
  slot.row = place.sub_row;
  slot.col = place.column;
  AddSlot(slot);
}

void MatrixRow::AddSlot(CellClone& slot) {
  // The slot has its local position by now: OnSlotLoaded sets it before the unit is loaded, and
  // for a spare slot just before this call.
  slot.UpdateInitPos();
  std::erase(m_waiting_dummies, Ref(&slot));
  m_dummy_array.emplace_back(slot);
  // Hide reaches only the slots listed at that moment, so one that arrives later in a hidden
  // formation is hidden here.
  if (Formation().IsHidden()) HideSlot(slot.GetTransform());
}

void MatrixRow::SeatUnit(CellClone& slot, CellBase& unit, int unit_id, int lod_level) {
  // Orders given before the unit arrived could not reach it, so it takes over the block's attack
  // phase now, and the formation's present state below.
  unit.isAttackState = m_isAttack;
  unit.unitType() = unit_id;
  slot.Bind(unit);
  ShowArrivedUnit(unit, GetUnitSpriteState(Formation().State()), lod_level);
}

Vector3 MatrixRow::ProvidePosition(const GridPlace& place, int category) {
  // A block that was given no shared provider makes its own, which starts with the COMMON type.
  if (!m_posProvider) m_posProvider = std::make_shared<MatrixPosProvider>();
  const Vector3 position = m_posProvider->GetUnitPosition(place, category);
  // The list runs from the largest z down and holds each depth once. With 1 and -1 in it, a z of 0
  // stops at -1 and is inserted before it, giving 1, 0, -1; another slot at 0 adds nothing.
  const auto behind = std::ranges::find_if(m_sub_row_zoffset, [&](float z) { return z <= position.z; });
  if (behind == m_sub_row_zoffset.end() || *behind != position.z) m_sub_row_zoffset.insert(behind, position.z);
  return position;
}

float MatrixRow::GetUnitHorizontalDistance(int units) {
  const int category = squareRowInfo().rowCategory();
  // A row 3 wide with 4 units gives 0.75 for each.
  return CellDatas::GetInstance().ReadUnitRowWidthByCategory(category, Formation().GetFormationType()) /
         static_cast<float>(units);
}

void MatrixRow::FadeIn() {
  ForEachUnit([](CellBase& unit) { unit.FadeIn(); });
}

void MatrixRow::FadeOut() {
  ForEachUnit([](CellBase& unit) { unit.FadeOut(); });
}

void MatrixRow::Hide() {
  for (const Ref<CellClone>& slot : m_dummy_array) {
    if (slot) HideSlot(slot->GetTransform());
  }
}

void MatrixRow::HideSlot(Engine::Transform& slot) {
  // A slot that is already at zero scale is not recorded again. Otherwise zero would be kept as
  // its former scale, and DestroyUnit would restore it to that.
  if (slot.LocalScale() != Vector3{}) m_hidden_slots.emplace_back(slot, slot.LocalScale());
  slot.SetLocalScale({});
}

Vector3 MatrixRow::GetShowPosition() const {
  const Ref<CellBase> unit = FirstUnit();
  // Zero stands for a block in which no unit has arrived.
  return unit ? unit->GetTransform().Position() : Vector3{};
}

void MatrixRow::SetEffectOnUnit(const std::string& effect) {
  // Without a unit the effect is dropped, not kept for a later arrival.
  if (const Ref<CellBase> unit = FirstUnit()) unit->SetLevelupEffect(effect);
}

}  // namespace Troop
