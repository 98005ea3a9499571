/*
 * Ties a unit to the slot it follows and looks after its level-up effect. A unit is either a child
 * of its slot or released to the scene's root, and the distance between the two is measured in
 * world space. The effect loads asynchronously, so its arrival, its replacement and the despawn
 * all go through the same ownership test before anything is recycled.
 */
#include "troops/units/slot_follower.h"

#include "engine/reflect/type.h"
#include "framework/utils/core_utils.h"
#include "troops/formation/formation_base.h"
#include "troops/units/cell_clone.h"

namespace Troop {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;

void SlotFollower::Describe(Engine::Type<SlotFollower>& type) {
  type.Field("m_graph_mid_lod_array", &SlotFollower::m_graph_mid_lod_array)
      .Field("m_graph_high_lod_array", &SlotFollower::m_graph_high_lod_array)
      .Field("m_dummy", &SlotFollower::m_dummy)
      .Field("m_chase_move_speed", &SlotFollower::m_chase_move_speed)
      .Field("m_real_chase_move_speed_lower_limit", &SlotFollower::m_real_chase_move_speed_lower_limit)
      .Field("m_chase_rot_speed", &SlotFollower::m_chase_rot_speed)
      .Field("m_die_particle", &SlotFollower::m_die_particle);
}

void SlotFollower::OnCreate() {
  using Tolvane::CoreUtils;
  // On any other level neither line runs, and `m_lod_array` keeps what it holds.
  if (CoreUtils::GetGraphicLevel() == CoreUtils::GraphicLevel::MEDIUM) m_lod_array = m_graph_mid_lod_array;
  if (CoreUtils::GetGraphicLevel() == CoreUtils::GraphicLevel::HIGH) m_lod_array = m_graph_high_lod_array;
}

void SlotFollower::OnDespawn() {
  // Comes first, so that an effect still loading is recycled on arrival and not hung on a
  // despawned unit.
  m_effect_loads.Renew();
  ReleaseAttached(m_levelup_effect, GetTransform());
  CellBase::OnDespawn();
}

void SlotFollower::SetMoveSpeed(float moveSpeed) {
  // With the default values an owner's speed of 2 gives 3, while 0.5 gives 0.75 and is raised to
  // 1.
  m_chase_move_speed_real = std::max(m_real_chase_move_speed_lower_limit, m_chase_move_speed * moveSpeed);
}

Transform& SlotFollower::Slot() const { return Engine::Require(m_dummy, "the unit's slot dummy").GetTransform(); }

Engine::Vector3 SlotFollower::WayToSlot() const { return Slot().Position() - GetTransform().Position(); }

void SlotFollower::StandOnSlot() {
  GetTransform().SetParent(Slot());
  GetTransform().SetLocalPosition({});
}

void SlotFollower::LeaveSlot() {
  if (Engine::Require(m_dummy, "the unit's slot dummy").IsActiveAndEnabled()) LeaveHierarchy();
}

void SlotFollower::LeaveHierarchy() {
  // The search goes up through the parents, so it must precede the detaching below.
  if (const auto formation = GetComponent<FormationBase>(Engine::Search::Parents))
    formation->KeepStray(GetGameObject());
  GetTransform().SetParent(nullptr);
}

void SlotFollower::AttachLevelupEffect(const std::string& path) {
  if (IsAttached(m_levelup_effect, GetTransform())) return;
  m_effect_loads.Load<GameObject>(this, path, Afterlife::Pooled, [](SlotFollower& self, GameObject& effect) {
    // Two requests made before the first effect arrives both pass the test above; the later
    // arrival then replaces the earlier one.
    ReleaseAttached(self.m_levelup_effect, self.GetTransform());
    self.m_levelup_effect = effect;
    effect.GetTransform().SetParent(self.GetTransform());
    effect.GetTransform().SetLocalPosition({});
  });
}

bool SlotFollower::IsAttached(const Ref<GameObject>& effect, const Transform& holder) {
  return effect && effect->GetTransform().Parent().Get() == &holder;
}

void SlotFollower::ReleaseAttached(Ref<GameObject>& effect, const Transform& holder) {
  // The reference is emptied even when the effect now has another parent, in which case it is not
  // recycled.
  const Ref<GameObject> released = std::exchange(effect, nullptr);
  if (IsAttached(released, holder)) RecycleInstance(released);
}

}  // namespace Troop
