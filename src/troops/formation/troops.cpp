/*
 * Builds a formation from its info string, then rebuilds, recolours, hides and tears it down. The
 * string becomes a plan of row blocks, one template is requested per block, and later callbacks
 * stack the blocks as they arrive and centre them when the last is in; barbarian formations use
 * blocks already in their own component instead. The size of `m_row_dict` against
 * `m_planned_blocks` tells how far a build has come. `ReleaseParts` has to run before `Reset`,
 * which empties the dictionary that it walks. A change of detail goes through a queue: `UpdateLod`
 * asks, and `UpdateLodNow` does the work in a later turn.
 */
#include "troops/formation/troops.h"

#include "troops/barbarian/barbarian.h"
#include "troops/formation/troops_lod_update_mgr.h"

namespace Troop {
namespace {

using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

constexpr int kCommonRows = 5;
constexpr int kRallyRows = 7;
// A wide formation sweeps far when it turns, so a smaller turn counts as a move.
constexpr float kTurnAngleAtNoRadius = 23;
constexpr float kTurnAnglePerRadius = 1.5f;

}  // namespace

void Troops::InitFormation(std::string_view formation_info, Engine::Color unit_color) {
  ReleaseParts();
  Reset();
  // Has to follow `Reset`, which writes 0 here. If parsing throws or the plan has too many blocks,
  // the mark stays and `FailedToBuild` reports it.
  m_planned_blocks = kBuildFailed;  // until its blocks are requested
  m_unit_color = unit_color;
  const FormationInfo info(formation_info);
  m_formation_type = info.Type();
  WarnOfCountsAboveMaximum(info);
  m_square_position_provider->SetSquareType(m_formation_type);
  max_row_number = m_formation_type == ENMU_MATRIX_TYPE::RALLY ? kRallyRows : kCommonRows;
  // Leaves `m_planned_blocks` at `kBuildFailed`, which is why `IsBuilt` and `FailedToBuild` look
  // at the type as well.
  if (m_formation_type == ENMU_MATRIX_TYPE::BARBARIAN) return InitFormationBarbarian(formation_info, unit_color);

  std::vector<PlannedBlock> plan = PlanBlocks(info);
  // A RALLY plan of 4 blocks leaves 7 - 4 = 3 rows to hand out. A plan with more blocks than rows
  // is refused before anything is loaded.
  const int spare_rows = max_row_number - static_cast<int>(plan.size());
  if (spare_rows < 0) return Engine::Log::Error("Formation : max_row_number must be greater than unit type");
  HandOutSpareRows(plan, spare_rows, m_formation_type);
  LoadBlocks(plan);
  LoadSmoke(true);
}

void Troops::LoadBlocks(const std::vector<PlannedBlock>& plan) {
  // Replaces the failure mark with the count that the load callbacks and `IsBuilt` compare
  // against.
  m_planned_blocks = plan.size();
  if (!RequireFixedAsset(ROW_PATH, "a template with a MatrixRow, which every formation loads for each row block")) {
    return;
  }
  // The callbacks outlive this call, so they share ownership of one stack. Each arriving block is
  // pushed onto what the earlier ones left there.
  const auto stack = std::make_shared<BlockStack>(m_formation_type);
  for (const PlannedBlock& planned : plan) {
    m_loadFrame.Load<MatrixRow>(this, ROW_PATH, Afterlife::Pooled, [planned, stack](Troops& self, MatrixRow& block) {
      try {
        self.AddBlock(block, planned, *stack);
        // Only the last arrival goes on: the depth needed for centring isn't final until then.
        if (self.m_row_dict.size() < self.m_planned_blocks) return;
        self.CentreBlocks(*stack);
        self.ForEachBlock([](MatrixRow& each) { each.ForceUpdateLod(); });
      } catch (const std::exception& error) {
        Engine::Log::Error("the formation {} built at {} failed to build: {}", self.Name(),
                           self.m_built_from.empty() ? "an unknown place" : self.m_built_from, error.what());
      }
    });
  }
}

bool Troops::IsBuilt() const {
  if (m_formation_type == ENMU_MATRIX_TYPE::BARBARIAN) return true;
  if (FailedToBuild() || m_row_dict.size() < m_planned_blocks) return false;
  // The blocks are all here, but their units load separately. An entry whose block was destroyed
  // doesn't hold the answer back.
  for (const auto& [key, block] : m_row_dict) {
    if (block && block->IsLoading()) return false;
  }
  return true;
}

bool Troops::FailedToBuild() const {
  return m_planned_blocks == kBuildFailed && m_formation_type != ENMU_MATRIX_TYPE::BARBARIAN;
}

// `InitRow` describes the block before `PlaceBlock` reads the category and row number from the
// block's own info.
void Troops::AddBlock(MatrixRow& block, const PlannedBlock& plan, BlockStack& stack) {
  block.SetPositionProvider(m_square_position_provider);
  m_row_dict.Add(plan.category, block);
  PutOn(block.GetTransform(), GetTransform());
  block.InitRow(plan.entries, plan.rows, plan.category, m_unit_color, *this);
  PlaceBlock(block, stack, rowOffset);
  if (!m_hero_square) m_hero_square = block;
}

// Computes the position afresh from the root, so placing a block twice doesn't add up.
void Troops::PlaceBlock(MatrixRow& block, BlockStack& stack, Vector3 offset) {
  MatrixRowInfo& info = block.squareRowInfo();
  const float ahead = stack.Push(info.rowCategory(), info.curRowNumber());
  block.GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward() * ahead + offset);
}

// Moves the blocks relative to where they are, so it must run once after each full stacking. A
// depth of 6 shifts each block 3 units forward.
void Troops::CentreBlocks(const BlockStack& stack) {
  const Vector3 shift = GetTransform().Forward() * (stack.Depth() / 2);
  ForEachBlock([&](MatrixRow& block) { block.GetTransform().Translate(shift, Transform::Space::World); });
}

// Unlike the first stacking, this one takes the COMMON spacings and drops the blocks to the root's height.
void Troops::Restack() {
  BlockStack stack(ENMU_MATRIX_TYPE::COMMON);
  ForEachBlock([&](MatrixRow& block) {
    block.ChangeUnitMoveState(CellBase::MOVE_STATE::CHASE, false);
    PlaceBlock(block, stack, {});
  });
  CentreBlocks(stack);
}

// The blocks exist already, so nothing is loaded and the formation counts as built at once.
void Troops::InitFormationBarbarian(std::string_view square_info, Engine::Color unit_color) {
  m_unit_color = unit_color;
  Barbarian& barbarian = Require(GetComponent<Barbarian>(), "the formation's Barbarian");
  barbarian.InitFormationData(square_info);
  for (int row = 0; row < barbarian.RowCount(); ++row) {
    MatrixRow& block = barbarian.Block(row);
    // The key here is the row index, not a category, so lookups by category mean something else
    // for this type.
    m_row_dict.Add(row, block);
    if (row == 0) m_hero_square = block;
    block.SetEnabled(true);
    Transform& transform = block.GetTransform();
    transform.SetLocalPosition(OnGround(transform.LocalPosition().XZ(), rowOffset.y));
    block.InitRowBarbarian("", 1, barbarian.Row(row).RowNum() == 0 ? kHero : kInfantry, unit_color, *this);
    block.ForceUpdateLod();
  }
}

void Troops::Reset() {
  m_planned_blocks = 0;
  m_hero_square = nullptr;
  m_row_dict.Clear();
  isHide = m_close_up_due = false;
  m_square_position_provider->Reset();
  m_atkTick = AtkTick::None;
  m_CalcTargetTick = 0;
  m_loadFrame.Renew();
  m_attackCity = nullptr;
  // The target is cleared here before it is told, so the two no longer refer to each other
  // afterwards.
  if (const Ref<Troops> target = std::exchange(m_AttackTarget, nullptr)) target->RemoveAttacker(this);
  // Attackers keep this formation as their target but put off pairing, by 1000 + 4 frames on top
  // of what they still had to wait. They have to be told before the list is emptied.
  ForEachAttacker([](Troops& attacker) { attacker.ClearTargets(CLEAR_FRAME); });
  m_attackers.clear();
  if (const auto barbarian = GetComponent<Barbarian>()) barbarian->OnSpawn();
}

void Troops::ReleaseParts() {
  ForEachBlock([](MatrixRow& block) {
    // An authored block stays where it is.
    if (!RecycleInstance(block)) block.OnDespawn();
  });
  ReleaseSmoke();
  ReleaseStrays();
}

void Troops::OnDespawn() {
  ReleaseParts();
  Reset();
  m_curBeHitEffect = m_beHitEffect;
}

void Troops::OnDestroy() {
  ReleaseParts();
  FormationBase::OnDestroy();
}

void Troops::UpdateLod() {
  if (!IsLodChanged()) return;
  // The long wait covers the time spent in the queue. `UpdateLodNow` later overwrites it with a
  // short one.
  ClearTargets(CLEAR_FRAME);
  TroopsLodUpdateMgr::AddUpdateFormationRequest(*this);
}

void Troops::UpdateLodNow(int waitFrame) {
  ForEachBlock([](MatrixRow& block) { block.ForceUpdateLod(); });
  if (m_formation_state != ENMU_SQUARE_STAT::FIGHT) {
    TransformAtkFormation(m_formation_state, true);
  } else if (m_row_dict.size() > 1) {
    // The rebuilt blocks may still be loading their slots, so this only marks the layout as due.
    // `CloseUpOnceLoaded` tries at once, and `Update` tries again each frame until it succeeds.
    m_atkTick = AtkTick::Applied;
    m_close_up_due = true;
    CloseUpOnceLoaded();
  }
  // With 7 formations left in the queue, the countdown is set to 7 + 4 = 11 frames, whatever it
  // was before.
  if (m_AttackTarget || m_attackCity) WaitBeforePairing(waitFrame);
  ForEachAttacker([&](Troops& attacker) { attacker.ClearTargets(waitFrame); });
}

// Null stands both for a key that isn't there and for a block that has been destroyed.
Ref<MatrixRow> Troops::FindBlock(int key) const {
  const Ref<MatrixRow>* block = m_row_dict.Find(key);
  return block ? *block : nullptr;
}

void Troops::ForEachBlock(Engine::FunctionRef<void(MatrixRow&)> visit) {
  for (const auto& [key, block] : m_row_dict) {
    if (block) visit(*block);
  }
}

// The visitor must not add or remove attackers, since that would invalidate the loop's iterators.
void Troops::ForEachAttacker(Engine::FunctionRef<void(Troops&)> visit) {
  for (const Ref<Troops>& attacker : m_attackers) {
    if (attacker) visit(*attacker);
  }
}

void Troops::SetRadius(float r) {
  m_formation_radius = r;
  // A radius of 4 gives 23 - 6 = 17 degrees, and a radius of 10 gives 8.
  m_minRotateAngle = kTurnAngleAtNoRadius - kTurnAnglePerRadius * r;
}

void Troops::ChangeUnitColor(Engine::Color unit_color) {
  // Kept for the blocks still on their way, which take it in `AddBlock`.
  m_unit_color = unit_color;
  ForEachBlock([&](MatrixRow& block) { block.ChangeUnitColor(unit_color); });
}

void Troops::SetHeroLevelUpEffective(const std::string& effectName) {
  if (m_hero_square) m_hero_square->SetEffectOnUnit(effectName);
}

// Gives the zero vector until the first block has arrived.
Vector3 Troops::GetShowPosition() const { return m_hero_square ? m_hero_square->GetShowPosition() : Vector3{}; }

void Troops::FadeIn() {
  ForEachBlock([](MatrixRow& block) { block.FadeIn(); });
}

void Troops::FadeOut() {
  ForEachBlock([](MatrixRow& block) { block.FadeOut(); });
}

void Troops::Hide() {
  // Replaces a running countdown with one of 4 frames.
  WaitBeforePairing(0);
  isHide = true;
  ForEachBlock([](MatrixRow& block) { block.Hide(); });
}

}  // namespace Troop
