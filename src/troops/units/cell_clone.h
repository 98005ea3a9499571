// The slot dummy: the invisible marker that a layout moves and a unit follows.
#pragma once

#include "content/resources/pool_item.h"
#include "engine/scene/behaviour.h"

namespace Troop {

class CellBase;

class CellClone : public Engine::Behaviour, public Tolvane::IPoolItem {
 public:
  static void Describe(Engine::Type<CellClone>& type);

  /// Makes the unit this slot's, and rests it here.
  void Bind(CellBase& unit);

  /// Forgets the unit, if there is one, after taking it out of its fight.
  Engine::Ref<CellBase> ReleaseUnit();
  /// Lets the unit die and forgets it. False when there is none.
  bool KillUnit();
  /// Makes the unit on `enemy` the target of this slot's unit; with no such unit it has no target.
  void Engage(Engine::Ref<CellClone> enemy) const;

  /// Records the local position, unless one is recorded.
  void UpdateInitPos();
  /// Goes back to the recorded position, if there is one.
  void ResumeInitPos();
  Engine::Vector3 OrgPos() const { return m_org_pos; }
  bool InitedOrgPos() const { return m_inited_org_pos; }

  void OnSpawn() override {}
  void OnDespawn() override;

  Engine::Ref<CellBase> m_unit;
  int row = 0;
  int col = 0;

 private:
  Engine::Vector3 m_org_pos;
  bool m_inited_org_pos = false;
};

/// A slot may have been destroyed since it was listed.
using SlotList = std::vector<Engine::Ref<CellClone>>;

/// Of the eligible slots, the first of the nearest to a world position; none when there is none.
Engine::Ref<CellClone> NearestSlot(const SlotList& slots, Engine::Vector3 position,
                                   Engine::FunctionRef<bool(const CellClone&)> eligible);

}  // namespace Troop
