// One marching formation on the world map: a root that moves, and row blocks that lay out its units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "troops/formation/formation_base.h"
#include "troops/formation/row_plan.h"
#include "troops/rows/matrix_row.h"

namespace Troop {

class Cell;

/// Scripts take one from the pool, describe it with a formation info string, and give it orders. Building and pooling
/// are in troops.cpp, orders in troops_orders.cpp, what scripts see in troops_lua.cpp.
class Troops : public FormationBase {
 public:
  static void Describe(Engine::Type<Troops>& type);

  using ENMU_SQUARE_STAT = Troop::ENMU_SQUARE_STAT;
  using ENMU_MATRIX_TYPE = Troop::ENMU_MATRIX_TYPE;
  using ENUM_SQUARE_CATEGORY = Troop::ENUM_SQUARE_CATEGORY;
  using ENUM_FORMATION_CAMP = Troop::ENUM_FORMATION_CAMP;
  using ENUM_HERO_PRIORITY = Troop::ENUM_HERO_PRIORITY;
  using FIND_TARGET_TYPE = Troop::FIND_TARGET_TYPE;

  /// Frames to wait before pairing again after a change of level or the target's reset.
  static constexpr int CLEAR_FRAME = 1000;
  /// Frames added to every such wait.
  static constexpr int CALC_TARGET_FRAME = 4;
  static constexpr const char* ROW_PATH = "Assets/GameRes/Troops/troop_unit_function/row.prefab";
  static constexpr Engine::Vector3 rowOffset{0, 0.5f, 0};

  /// Gives back what an earlier call built. Blocks and units arrive over the next frames, and miss earlier orders.
  void InitFormation(std::string_view formation_info, Engine::Color unit_color);
  void InitFormationBarbarian(std::string_view square_info, Engine::Color unit_color);
  void InitPoisition(Engine::Vector3 current_pos, Engine::Vector3 target_pos) { Place(current_pos, target_pos); }
  /// Forgets blocks, targets and attackers, and gives nothing back.
  void Reset();
  /// Whether every row block has arrived and loaded its units. Counts given before then are lost.
  bool IsBuilt() const;
  /// Whether its last `InitFormation` failed before it asked for its blocks.
  bool FailedToBuild() const;
  /// Where the script that built it called from, "file:line", for the messages about its building.
  void SetBuiltFrom(std::string place) { m_built_from = std::move(place); }
  const std::string& BuiltFrom() const { return m_built_from; }

  void Update() override;
  /// A parked formation stays registered with the level-of-detail hub.
  void OnSpawn() override {}
  void OnDespawn() override;
  void OnDestroy() override;
  void UpdateLod() override;
  /// Rebuilds for the current level of detail; the units are paired again `waitFrame` + 4 frames later.
  void UpdateLodNow(int waitFrame);

  void SetRadius(float r) override;
  void ChangeUnitColor(Engine::Color unit_color);
  void SetHeroLevelUpEffective(const std::string& effectName);
  Engine::Vector3 GetShowPosition() const override;
  void FadeIn() override;
  void FadeOut() override;
  void Hide();
  bool IsHidden() const { return isHide; }

  /// World positions, and world units a second.
  void SetState(ENMU_SQUARE_STAT state, Engine::Vector3 current_pos, Engine::Vector3 target_pos, float move_speed);
  /// New counts: the units that they no longer show die.
  void SetFormationInfo(std::string_view formation_info);
  void SetFormationInfoBarbarian(std::string_view square_info);

  /// The first FIGHT order arms the attack layout and the next closes the formation up; any other state opens it.
  void TransformAtkFormation(ENMU_SQUARE_STAT state, bool isForce);
  /// Only marks the first and last row; nothing moves.
  void TransformAtkFormationImmediately(ENMU_SQUARE_STAT state, bool isForce);

  void SetAttackTarget(Engine::Ref<Troops> target);
  void AddAttacker(Engine::Ref<Troops> enemy);
  void RemoveAttacker(Engine::Ref<Troops> enemy);
  void ClearTargets(int waitFrame);
  /// Pairs each unit with one of the target formation, unless the countdown runs.
  void CalcAttackTarget();
  void ReCalcTarget();
  void SetAttackCity(Engine::Ref<Engine::GameObject> cityObj);
  void AttackCity();
  void EnterAttackState();
  /// Forgets the target, but stays among its attackers.
  void ExitAttackState();

  /// Every sub-row of every block.
  std::vector<SlotList> GetAllRows();
  Engine::Ref<MatrixRow> GetDefendRow(int rowNum) const;
  Engine::Ref<MatrixRow> GetHeroDefend() const;

  void RageFull();
  /// The hero id -1 means the airship of the siege block.
  void TriggerSkill(int heroId, Engine::Vector3 pos, const std::string& effect, float radius);

 private:
  enum class AtkTick { None, Armed, Applied };

  struct RankedBlock {
    int key;
    MatrixRow* block;
    float front;
  };

  Engine::Ref<MatrixRow> FindBlock(int key) const;
  void ForEachBlock(Engine::FunctionRef<void(MatrixRow&)> visit);
  void ForEachAttacker(Engine::FunctionRef<void(Troops&)> visit);
  void ReleaseParts();

  void LoadBlocks(const std::vector<PlannedBlock>& plan);
  void AddBlock(MatrixRow& block, const PlannedBlock& plan, BlockStack& stack);
  void PlaceBlock(MatrixRow& block, BlockStack& stack, Engine::Vector3 offset);
  void CentreBlocks(const BlockStack& stack);
  void Restack();
  /// What to add to the message of a missing block.
  std::string WhyNoBlock() const;

  bool TurnsSharply(Engine::Vector3 direction) const;
  std::vector<RankedBlock> RankBlocks(bool isForce);
  void CloseUp(bool isForce);
  void CloseUpOnceLoaded();
  void WaitBeforePairing(int64_t frames);

  static constexpr size_t kBuildFailed = SIZE_MAX;

  std::string m_built_from;
  size_t m_planned_blocks = 0;
  Engine::Ref<MatrixRow> m_hero_square;                        // the first block to arrive, whatever its category
  Engine::OrderedMap<int, Engine::Ref<MatrixRow>> m_row_dict;  // by category, or by authored row
  std::shared_ptr<MatrixPosProvider> m_square_position_provider = std::make_shared<MatrixPosProvider>();
  ENMU_SQUARE_STAT m_formation_last_state = ENMU_SQUARE_STAT::IDLE;
  float m_minRotateAngle = 22.5f;  // degrees; a FIGHT order that turns farther is a move-attack
  AtkTick m_atkTick = AtkTick::None;
  bool m_close_up_due = false;  // rebuilt in a fight, and waiting for its slots
  Engine::Color m_unit_color{0, 0, 1, 1};
  Engine::Ref<Troops> m_AttackTarget;
  std::vector<Engine::Ref<Troops>> m_attackers;
  int m_CalcTargetTick = 0;  // frames until the units are paired again
  Engine::Ref<Engine::GameObject> m_attackCity;
  bool isHide = false;
  FIND_TARGET_TYPE howToFindTarget = FIND_TARGET_TYPE::FirstRow;
  Engine::Ref<Cell> hero;  // the scripts' own
};

}  // namespace Troop
