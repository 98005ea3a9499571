// One row block of a formation: the slots of one unit category, or of one authored row, and the units on them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "troops/rows/matrix_pos_provider.h"
#include "troops/rows/matrix_row_info.h"
#include "troops/units/cell_base.h"
#include "troops/units/cell_clone.h"

namespace Troop {

class BarbarianConfig;
class Troops;

/// It has no per-frame work: it lays slots out and passes orders on, and the units follow their slots by themselves.
/// Building is in matrix_row.cpp, orders in matrix_row_orders.cpp, authored rows in matrix_row_barbarian.cpp.
class MatrixRow : public Engine::Behaviour, public Tolvane::IPoolItem {
 public:
  static void Describe(Engine::Type<MatrixRow>& type);

  using SlotGroups = Engine::OrderedMap<int, SlotList>;

  /// Each starts the block as a new one for `formation`, whatever its last use left behind.
  void InitRow(std::string_view row_info_str, int row_number, int row_category, Engine::Color unit_color,
               Troops& formation);
  void InitRowBarbarian(std::string_view row_info_str, int row_number, int row_category, Engine::Color unit_color,
                        Troops& formation);
  void SetPositionProvider(std::shared_ptr<MatrixPosProvider> provider) { m_posProvider = std::move(provider); }
  /// Throws before the block is initialised.
  MatrixRowInfo& squareRowInfo();

  /// Undoes the attack layout, then rebuilds.
  void ForceUpdateLod();
  void DoUpdateLod() { ResetUnit(); }
  /// Discards every slot and unit, and loads those of the formation's level of detail. They arrive over some frames.
  void ResetUnit();
  bool IsLoading() const { return m_loadFrame.IsLoading(); }
  /// In the order of arrival.
  const SlotList& Slots() const { return m_dummy_array; }
  Engine::Vector3 ProvidePosition(const GridPlace& place, int category);
  float GetUnitHorizontalDistance(int units);
  float GetUnitVerticalDistance(int rows) const { return m_row_height / static_cast<float>(rows); }

  void OnSpawn() override {}
  void OnDespawn() override;
  void OnDestroy() override { DestroyUnit(); }
  void DestroyManual() { OnDespawn(); }
  /// Gives back every unit and loaded slot, those still under way too.
  void DestroyUnit();

  void FadeIn();
  void FadeOut();
  void Hide();
  /// These two use the first slot that has a unit.
  Engine::Vector3 GetShowPosition() const;
  void SetEffectOnUnit(const std::string& effect);
  /// Only stored: units are not tinted.
  void ChangeUnitColor(Engine::Color color) { m_unit_color = color; }

  void SetState(ENMU_SQUARE_STAT state, Engine::Vector3 current_pos, Engine::Vector3 target_pos, float move_speed,
                bool isMoveAtk);
  void SetUnitLogicalState(ENMU_SQUARE_STAT state);
  void ChangeUnitMoveState(CellBase::MOVE_STATE state, bool isMoveAtk);
  void ChangeUnitChaseSpeed(float factor);
  void ChangeUnitChaseSpeedForce(float speed);
  void EnterAttackState() { SetAttackPhase(true); }
  void ExitAttackState() { SetAttackPhase(false); }

  /// Moves sub-row k forward by `zOffset - step * k`, or back again. Applying or undoing twice does nothing.
  void TransformAtkFormation(bool apply, float zOffset, float step, bool immediate);
  /// Forgets that the layout is applied, and moves nothing.
  void ResetAtkFormationParam();
  void SetIsFirstRow(bool first) { m_isFirstRow = first; }
  void SetIsLastRow(bool last) { m_isLastRow = last; }
  bool CheckSquareRowIsEmpty() const { return m_dummy_array.empty(); }
  /// In the formation's space.
  float GetInnerFirstRowZ();
  int GetInnerRowNum() { return static_cast<int>(GetDummyByInnerRow().size()); }
  /// The slots by sub-row. Cached until the next rebuild or undone layout, whatever arrives or dies meanwhile.
  const SlotGroups& GetDummyByInnerRow();
  void DropGrouping() { m_dummy_array_byrow.reset(); }
  int GetSubRowNum(const CellClone& slot) const;
  void FillRows(std::vector<SlotList>& rows);

  void SetAttackTarget(const MatrixRow& enemy);
  /// The slot of this block that an enemy's slot should fight. It may have no unit.
  Engine::Ref<CellClone> GetAttackTarget(const CellClone& from) const;
  void ClearTargets() { AttackCity(nullptr); }
  void AttackCity(Engine::Ref<Engine::GameObject> city);

  /// Removes the units that the new counts of `squareRowInfo` no longer show. Rising counts add none.
  void UpdateUnitNumber();
  /// By unit id.
  SlotGroups GetUnitDummyDict() const;
  int GetRemoveUnitNum() const { return m_remove_num; }

  void HeroSkillAni(int heroId, Engine::Vector3 pos, const std::string& effect, float radius);
  void AirshipSkillAni(int airship, Engine::Vector3 pos, const std::string& effect, float radius);
  /// Each call goes to the next hero.
  void RageFull();

  Engine::Ref<BarbarianConfig> barbarianConfig();
  void UpdateUnitPositionBarabarian();
  /// Puts two extra units beside each soldier when the formation is near.
  void UpdateUnitPositionBarabarianLod(int lod_level);
  void CloneUnitDummy(Engine::Vector3 position, int unitType, const std::string& name, const std::string& unitPrefab,
                      Engine::Callback<void(CellClone&)> done);

 private:
  struct PlannedSlot {
    GridPlace place;
    int unit_id;
    int lod_level;
  };

  /// Gives every field that an order or a count changes the value of a new block.
  void StartAfresh();
  Troops& Formation() const;
  bool IsHeroRow() { return squareRowInfo().rowCategory() == kHero; }
  /// `visit` must leave the slot list as it is.
  void ForEachUnit(Engine::FunctionRef<void(CellBase&)> visit) const;
  Engine::Ref<CellBase> FirstUnit() const;

  void UpdateUnitPosition();
  void LoadSlot(Engine::Callback<void(CellClone&)> arrive);
  void OnSlotLoaded(CellClone& slot, const PlannedSlot& plan);
  static void ReportUnknownUnit(int unit_id);
  void OnUnitLoaded(CellClone& slot, CellBase& unit, const PlannedSlot& plan);
  Engine::Vector3 HeroOffset(int hero_slot) const;
  void AddGridSlot(CellClone& slot, const GridPlace& place);
  void AddSlot(CellClone& slot);
  void HideSlot(Engine::Transform& slot);
  void SeatUnit(CellClone& slot, CellBase& unit, int unit_id, int lod_level);

  void OrderFight(float move_speed, bool isMoveAtk);
  void SetAttackPhase(bool attacking);
  void ShiftSubRows(float sign, std::string_view warning);
  SlotList Casualties();

  SlotList m_dummy_array;
  SlotList m_dummy_dynamic_array;  // the extra slots of an authored row, which are in m_dummy_array too
  SlotList m_waiting_dummies;      // loaded, but not listed until their unit arrives
  std::vector<std::pair<Engine::Ref<Engine::Transform>, Engine::Vector3>> m_hidden_slots;  // with their former scales
  std::optional<MatrixRowInfo> m_square_row_info;
  std::shared_ptr<MatrixPosProvider> m_posProvider;
  Engine::Color m_unit_color{1, 0, 0, 1};
  float m_move_speed = 1;
  float m_chase_speed_factor = 2.8f;
  float m_set_around_speed_factor = 0.9f;
  Engine::Ref<Troops> m_formation;
  float m_row_height = 0.45f;
  std::string m_unit_dummy_prefab = "Assets/GameRes/Troops/troop_unit_function/unit_dummy.prefab";
  std::vector<float> m_sub_row_zoffset;  // the distinct depths of the slots, front first
  int m_remove_num = 0;
  float m_expansivity = 0.18f;  // how far the extra units of an authored row spread
  bool m_lastMoveAtk = false;
  Engine::Vector3 m_current_pos;
  Engine::Vector3 m_target_pos;
  ENMU_SQUARE_STAT m_curState = ENMU_SQUARE_STAT::IDLE;
  bool m_hasAtkFormation = false;
  float m_atkOffset = 0;
  float m_atkOffsetStep = 0;
  bool m_isFirstRow = false;
  bool m_isLastRow = false;
  bool m_isAttack = false;
  std::optional<SlotGroups> m_dummy_array_byrow;
  LoadGeneration m_loadFrame;
  Engine::Ref<BarbarianConfig> m_BarbarianConfig;
  int curRageFullHero = 0;
};

}  // namespace Troop
