// What a troop formation does on its orders: marching, the attack layout, pairing, casualties and skills.
#include <algorithm>
#include <climits>

#include "engine/base/random.h"
#include "framework/utils/common.h"
#include "troops/barbarian/barbarian.h"
#include "troops/formation/troops.h"
#include "troops/units/unit_orders.h"

namespace Troop {
namespace {

using Client::Common;
using Engine::Ref;
using Engine::Vector3;

constexpr float kMoveAttackGap = 0.2f;  // a FIGHT order from farther off than this moves the formation
constexpr float kFreshTick = 0.9f;      // seconds left of a server tick that has only just begun
constexpr int kAirship = -1;
constexpr int kOctants = 8;
constexpr float kOctantAngle = 45;

// Half an octant is added so that each octant is centred on its direction. Heading 30 gives 52.5 /
// 45 = 1.17, octant 1; heading 350 gives 8.28, so 8, which the remainder wraps to octant 0.
int OctantOf(float heading) { return Engine::Mathf::ToInt((heading + kOctantAngle / 2) / kOctantAngle) % kOctants; }

// Slow enough to cover the gap no sooner than the server tick ends. A block takes 0 for its last speed.
float MoveAttackSpeed(float move_speed, float gap) {
  const float time_left = Common::s_ticktick;
  // At speed 5 with 0.5 s left, a gap of 4 keeps the speed, since only 2.5 can be covered. A gap
  // of 2 gives 0, and with 0.95 s left it gives 2 / 0.95, about 2.1. When no time is left this
  // line returns, so the division below never sees a zero.
  if (time_left * move_speed <= gap) return move_speed;
  return time_left < kFreshTick ? 0 : gap / time_left;
}

// The pairing is one-sided, and the filter asks only for a unit, so several slots may engage the
// same enemy.
void PairWithNearest(const SlotList& mine, const SlotList& theirs) {
  const auto has_unit = [](const CellClone& slot) { return static_cast<bool>(slot.m_unit); };
  for (const Ref<CellClone>& slot : mine) {
    if (slot && slot->m_unit) slot->Engage(NearestSlot(theirs, slot->GetTransform().Position(), has_unit));
  }
}

}  // namespace

void Troops::SetState(ENMU_SQUARE_STAT state, Vector3 current_pos, Vector3 target_pos, float move_speed) {
  bool isMoveAtk = false;
  if (state == ENMU_SQUARE_STAT::FIGHT) {
    const float gap = Distance(GetTransform().Position(), current_pos);
    // While `m_atkTick` is None, a FIGHT order doesn't move the formation, however far off the
    // ordered position is.
    if (gap > kMoveAttackGap && m_atkTick != AtkTick::None) {
      isMoveAtk = true;
      move_speed = MoveAttackSpeed(move_speed, gap);
    } else {
      // The ordered position is dropped and the formation fights from where it stands, so only a
      // sharp turn can make this a move-attack.
      current_pos = GetTransform().Position();
      isMoveAtk = TurnsSharply(Normalized(target_pos - current_pos));
    }
  }
  ForEachBlock([&](MatrixRow& block) { block.SetState(state, current_pos, target_pos, move_speed, isMoveAtk); });
  SetCourse(current_pos, target_pos);

  const bool moves = state == ENMU_SQUARE_STAT::MOVE;
  if (moves) StartMove(move_speed);
  // Must run before `m_formation_state` is assigned: it compares the new state with the old one to
  // tell a first FIGHT order from a repeated one.
  TransformAtkFormation(state, false);
  m_formation_state = state;
  // A repeated MOVE leaves the smoke alone; otherwise it is switched to match the new state.
  if (m_move_smoke && !(moves && m_formation_last_state == state)) m_move_smoke->SetActive(moves);
  m_formation_last_state = state;
}

// Either test is enough, so a small turn across an octant border counts too. A zero direction,
// from a target at the current position, is read as the present heading.
bool Troops::TurnsSharply(Vector3 direction) const {
  const float from = HeadingOf(GetTransform().Forward());
  const float to = direction == Vector3{} ? from : HeadingOf(direction);
  return OctantOf(from) != OctantOf(to) || std::abs(Engine::Mathf::DeltaAngle(from, to)) > m_minRotateAngle;
}

void Troops::Update() {
  AdvanceMove();
  if (m_close_up_due) CloseUpOnceLoaded();
  // Fires once, on reaching 0, and then rests there. The countdown has to be 0 by the time of the
  // call, because `CalcAttackTarget` and `AttackCity` refuse to work while it is positive.
  if (m_CalcTargetTick > 0 && --m_CalcTargetTick == 0) ReCalcTarget();
}

// The orders FIGHT, FIGHT, MOVE take `m_atkTick` from Armed to Applied and back to None, and the
// last of them opens the blocks again. Without force, leaving a fight whose layout was only armed
// changes nothing.
void Troops::TransformAtkFormation(ENMU_SQUARE_STAT state, bool isForce) {
  const bool fighting = m_formation_state == ENMU_SQUARE_STAT::FIGHT;
  if (state != ENMU_SQUARE_STAT::FIGHT) {
    if (!isForce && !(fighting && m_atkTick == AtkTick::Applied)) return;
    ForEachBlock([&](MatrixRow& block) { block.TransformAtkFormation(false, 0, 0, isForce); });
    m_atkTick = AtkTick::None;
    m_close_up_due = false;
  } else if (!fighting) {
    m_atkTick = AtkTick::Armed;
  } else if ((m_atkTick == AtkTick::Armed || isForce) && m_row_dict.size() > 1) {
    // A formation of one block has nothing to close up and doesn't get here.
    CloseUp(isForce);
  }
}

void Troops::TransformAtkFormationImmediately(ENMU_SQUARE_STAT state, bool isForce) {
  if (state != ENMU_SQUARE_STAT::FIGHT || (m_formation_state == state && !isForce)) return;
  // Called for the marks it sets; the ranking itself is dropped.
  if (m_row_dict.size() > 1) RankBlocks(isForce);
}

// The blocks that have slots, front first, with the second and the last marked.
std::vector<Troops::RankedBlock> Troops::RankBlocks(bool isForce) {
  std::vector<RankedBlock> ranked;
  for (const auto& [key, block] : m_row_dict) {
    if (!block) continue;  // a script may destroy one
    // Comes before the emptiness test and the reading of the front, so that both see the block
    // after its reset.
    if (isForce) block->ResetAtkFormationParam();
    if (!block->CheckSquareRowIsEmpty()) ranked.push_back({key, block.Get(), block->GetInnerFirstRowZ()});
  }
  // With fronts 4, 1 and -2, the block at 1 is marked as first row and the one at -2 as last. With
  // two blocks only the first-row mark is set. Equal fronts keep their dictionary order.
  std::ranges::stable_sort(ranked, std::greater(), &RankedBlock::front);
  if (ranked.size() > 1) ranked[1].block->SetIsFirstRow(true);
  if (ranked.size() > 2) ranked.back().block->SetIsLastRow(true);
  return ranked;
}

// The second block comes level with the first, and each sub-row behind it advances a step less.
void Troops::CloseUp(bool isForce) {
  // Set even if fewer than two blocks turn out to have slots, so the next FIGHT order won't try
  // again unless forced.
  m_atkTick = AtkTick::Applied;
  const std::vector<RankedBlock> ranked = RankBlocks(isForce);
  if (ranked.size() < 2) return;
  int sub_rows = 0;
  for (const RankedBlock& each : ranked) sub_rows += each.key == kHero ? 0 : each.block->GetInnerRowNum();
  const float gap = ranked[0].front - ranked[1].front;
  // Take a hero block at front 6, then two blocks at 4 and 1 with 2 sub-rows each. The gap is 2
  // and the step 2 / 4 = 0.5, so the second block advances 2 and the third 2 - 0.5 * 2 = 1. The
  // lower bound of 1 keeps the division valid when no sub-rows are counted.
  const float step = gap / static_cast<float>(std::max(sub_rows, 1));
  int passed = 0;
  for (const RankedBlock& each : std::span(ranked).subspan(1)) {
    each.block->TransformAtkFormation(true, gap - step * static_cast<float>(passed), step, isForce);
    passed += each.block->GetInnerRowNum();
  }
}

void Troops::CloseUpOnceLoaded() {
  bool loading = false;
  ForEachBlock([&](MatrixRow& block) { loading |= block.IsLoading(); });
  // `m_close_up_due` stays set, so `Update` comes back next frame.
  if (loading) return;
  m_close_up_due = false;
  // A pairing meanwhile has cached groupings of the slots that were there by then.
  ForEachBlock([](MatrixRow& block) { block.DropGrouping(); });
  TransformAtkFormation(m_formation_state, true);
}

void Troops::SetAttackTarget(Ref<Troops> target) {
  // A null target is ignored and the old one stays; `ExitAttackState` is what drops a target.
  if (!target) return;
  if (m_AttackTarget) m_AttackTarget->RemoveAttacker(this);
  m_AttackTarget = target;
  target->AddAttacker(this);
  CalcAttackTarget();
}

void Troops::AddAttacker(Ref<Troops> enemy) {
  RemoveAttacker(nullptr);  // which the destroyed ones equal
  if (enemy && std::ranges::find(m_attackers, enemy) == m_attackers.end()) m_attackers.push_back(enemy);
}

void Troops::RemoveAttacker(Ref<Troops> enemy) { std::erase(m_attackers, enemy); }

void Troops::ClearTargets(int waitFrame) {
  ForEachBlock([](MatrixRow& block) { block.ClearTargets(); });
  // Adds to a running countdown: 4 frames left and a wait of 1000 give 4 + 1000 + 4 = 1008.
  if (m_AttackTarget) WaitBeforePairing(int64_t{m_CalcTargetTick} + waitFrame);
}

// Overwrites the countdown. The sum is made in 64 bits and clamped, so repeated long waits can't
// overflow the int.
void Troops::WaitBeforePairing(int64_t frames) {
  m_CalcTargetTick = static_cast<int>(std::clamp<int64_t>(frames + CALC_TARGET_FRAME, INT_MIN, INT_MAX));
}

void Troops::CalcAttackTarget() {
  if (m_CalcTargetTick > 0 || !m_AttackTarget) return;
  const std::vector<SlotList> mine = GetAllRows();
  const std::vector<SlotList> theirs = m_AttackTarget->GetAllRows();
  const int their_rows = static_cast<int>(theirs.size());
  const bool at_random = howToFindTarget == FIND_TARGET_TYPE::Random;
  // Any other value of `howToFindTarget` pairs no units and leaves only the engagement of the two
  // hero squares below.
  if (their_rows > 0 && (at_random || howToFindTarget == FIND_TARGET_TYPE::FirstRow)) {
    for (int row = 0; row < std::ssize(mine); ++row) {
      const int unmatched = at_random && row >= their_rows ? Engine::Random::Range(0, their_rows) : 0;
      // With 4 rows against 2, rows 0 and 1 meet their counterparts. Rows 2 and 3 both take enemy
      // row 0, or under Random each draws row 0 or 1.
      PairWithNearest(mine[row], theirs[row < their_rows ? row : unmatched]);
    }
  }
  if (m_hero_square && m_AttackTarget->m_hero_square) m_hero_square->SetAttackTarget(*m_AttackTarget->m_hero_square);
}

// Attackers pair again too, since their units aim at this formation's slots; those still counting
// down skip it. A city takes precedence over a target formation.
void Troops::ReCalcTarget() {
  ForEachAttacker([](Troops& attacker) { attacker.CalcAttackTarget(); });
  m_attackCity ? AttackCity() : CalcAttackTarget();
}

void Troops::SetAttackCity(Ref<Engine::GameObject> cityObj) {
  m_attackCity = cityObj;
  AttackCity();
}

void Troops::AttackCity() {
  // During a countdown the city is only remembered, and `ReCalcTarget` passes it on when the
  // countdown ends.
  if (m_CalcTargetTick <= 0) ForEachBlock([&](MatrixRow& block) { block.AttackCity(m_attackCity); });
}

void Troops::EnterAttackState() {
  ForEachBlock([](MatrixRow& block) { block.EnterAttackState(); });
}

void Troops::ExitAttackState() {
  m_AttackTarget = nullptr;
  ForEachBlock([](MatrixRow& block) { block.ExitAttackState(); });
}

// Row numbers run on from block to block, and `CalcAttackTarget` matches the two sides by them.
std::vector<SlotList> Troops::GetAllRows() {
  std::vector<SlotList> rows;
  ForEachBlock([&](MatrixRow& block) { block.FillRows(rows); });
  return rows;
}

Ref<MatrixRow> Troops::GetDefendRow(int rowNum) const {
  // Falls back from the wanted row to the hero block, and then to the first block that arrived.
  for (const int key : {rowNum, kHero}) {
    if (const Ref<MatrixRow> block = FindBlock(key)) return block;
  }
  return m_hero_square;
}

Ref<MatrixRow> Troops::GetHeroDefend() const { return m_hero_square ? m_hero_square : FindBlock(kHero); }

void Troops::SetFormationInfo(std::string_view formation_info) {
  if (m_formation_type == ENMU_MATRIX_TYPE::BARBARIAN) return SetFormationInfoBarbarian(formation_info);
  const FormationInfo info(formation_info);
  WarnOfCountsAboveMaximum(info);
  // True when the blocks are all here but some still load units. If a block itself is missing, the
  // loop below throws instead.
  if (!IsBuilt() && m_row_dict.size() == m_planned_blocks) {
    Engine::Log::Warning(
        "the formation is not built yet: units still on their way show the counts that it was built "
        "with, until its next rebuild (wait for its units before SetFormationInfoS)");
  }
  m_square_position_provider->Reset();
  bool rows_changed = false;
  int removed = 0;
  for (size_t index = 0; index < info.BlockCount(); ++index) {
    const auto [category, entries] = info.Block(index);
    const Ref<MatrixRow> block = FindBlock(category);
    if (!block) throw Engine::Error("the formation has no row block of category {}{}", category, WhyNoBlock());
    // `|=` evaluates its right side each time, so every block gets its new counts even after one
    // has reported a change. `||` would skip the rest.
    rows_changed |= block->squareRowInfo().UpdateUnitNumber(entries);
    block->UpdateUnitNumber();
    removed += block->GetRemoveUnitNum();
  }
  if (rows_changed) Restack();
  if (removed == 0) return;
  // Units have died, so pairings on both sides may point at them. Both sides let go and pair again
  // after a short wait.
  ClearTargets(0);
  ForEachAttacker([](Troops& attacker) { attacker.ClearTargets(0); });
}

std::string Troops::WhyNoBlock() const {
  // Tested first, because a failed formation also counts as not built.
  if (FailedToBuild()) {
    return fmt::format("; the formation failed to build, at {}",
                       m_built_from.empty() ? "its InitFormationS" : m_built_from);
  }
  if (!IsBuilt())
    return "; the formation is not built yet, and these counts are lost: wait for its units before SetFormationInfoS";
  return "";
}

void Troops::SetFormationInfoBarbarian(std::string_view square_info) {
  Require(GetComponent<Barbarian>(), "the formation's Barbarian").SetFormationData(square_info);
}

void Troops::RageFull() {
  // Without a hero block, for instance before it has arrived, the call does nothing.
  if (const Ref<MatrixRow> heroes = FindBlock(kHero)) heroes->RageFull();
}

void Troops::TriggerSkill(int heroId, Vector3 pos, const std::string& effect, float radius) {
  if (heroId == kAirship) {
    if (const Ref<MatrixRow> siege = FindBlock(kSiege)) siege->AirshipSkillAni(heroId, pos, effect, radius);
  } else if (const Ref<MatrixRow> heroes = FindBlock(kHero)) {
    heroes->HeroSkillAni(heroId, pos, effect, radius);
  }
}

}  // namespace Troop
