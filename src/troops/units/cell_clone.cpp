/*
 * Ties a unit to the slot dummy it follows, and picks the nearest slot from a list. Binding stores
 * the unit before telling it to settle here. Killing and despawning both go through ReleaseUnit,
 * which clears the target and the attack flag while the slot still holds the unit.
 */
#include "troops/units/cell_clone.h"

#include "engine/reflect/type.h"
#include "troops/units/cell.h"

namespace Troop {

void CellClone::Describe(Engine::Type<CellClone>& type) {
  type.Field("m_unit", &CellClone::m_unit).Field("row", &CellClone::row).Field("col", &CellClone::col);
}

void CellClone::Bind(CellBase& unit) {
  m_unit = unit;
  unit.InitDummy(this);
}

bool CellClone::KillUnit() {
  const auto unit = ReleaseUnit();
  if (!unit) return false;
  // The slot has already let go here, and the reference is tested again afterwards because the
  // unit may be gone by then.
  unit->Die();
  // Only a `Cell` gives itself back.
  if (unit && !unit.As<Cell>()) RecycleInstance(unit);
  return true;
}

void CellClone::Engage(Engine::Ref<CellClone> enemy) const {
  m_unit->SetAttackTarget(enemy && enemy->m_unit ? &enemy->m_unit->GetGameObject() : nullptr);
}

void CellClone::UpdateInitPos() {
  // The flag goes up with the first call, so later calls keep the first position until OnDespawn
  // lowers it.
  if (!std::exchange(m_inited_org_pos, true)) m_org_pos = GetTransform().LocalPosition();
}

void CellClone::ResumeInitPos() {
  if (m_inited_org_pos) GetTransform().SetLocalPosition(m_org_pos);
}

Engine::Ref<CellBase> CellClone::ReleaseUnit() {
  if (m_unit) {
    m_unit->SetAttackTarget(nullptr);
    m_unit->isAttackState = false;
  }
  return std::exchange(m_unit, nullptr);
}

void CellClone::OnDespawn() {
  ReleaseUnit();
  GetTransform().SetPosition({});
  GetTransform().SetRotation({});
  m_org_pos = {};
  m_inited_org_pos = false;
}

Engine::Ref<CellClone> NearestSlot(const SlotList& slots, Engine::Vector3 position,
                                   Engine::FunctionRef<bool(const CellClone&)> eligible) {
  Engine::Ref<CellClone> nearest;
  float least = 0;
  for (const Engine::Ref<CellClone>& slot : slots) {
    if (!slot || !eligible(*slot)) continue;
    const float distance = Distance(slot->GetTransform().Position(), position);
    // A tie keeps the earlier slot: distances 5, 3, 3 give the second.
    if (nearest && distance >= least) continue;
    nearest = slot;
    least = distance;
  }
  return nearest;
}

}  // namespace Troop
