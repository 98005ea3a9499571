/*
 * Runs an entity's current animation state and moves it to another. The current key is kept in the
 * entity, which is why these methods can be const.
 */
#include "citylife/battle/state_mgr.h"

#include "citylife/battle/entity_base.h"

namespace RPG {

void StateMgr::ProcessState(EntityBase& entity) const {
  if (IState* current = Find(entity.currEmAniState)) current->Process(entity);
}

void StateMgr::ChangeStatus(EntityBase& entity, EmAniState targetState) const {
  // Looked up before anything changes, so an unknown target leaves the old state running.
  IState* target = Find(targetState);
  if (!target || targetState == entity.currEmAniState) return;
  if (IState* current = Find(entity.currEmAniState)) current->Exit(entity);
  // Set between the two calls: `Exit` still sees the old key, and `Enter` may itself change the
  // state again.
  entity.currEmAniState = targetState;
  target->Enter(entity);
}

IState* StateMgr::Find(EmAniState state) const {
  const auto found = m_states.find(state);
  return found == m_states.end() ? nullptr : found->second.get();
}

}  // namespace RPG
