// The animation states of one figure of the close-up scenes.
#pragma once

#include <map>
#include <memory>

namespace RPG {

class EntityBase;

enum class EmAniState { None, Idle, Move, Attack, Fire, Dead, IdleTurn };

/// A state that overrides nothing only marks where its entity is.
class IState {
 public:
  virtual ~IState() = default;
  /// The state is already the entity's current one.
  virtual void Enter(EntityBase& /*entity*/) {}
  virtual void Process(EntityBase& /*entity*/) {}
  virtual void Exit(EntityBase& /*entity*/) {}
};

class StateMgr {
 public:
  /// The first one added for a key stays.
  void AddState(EmAniState state, std::unique_ptr<IState> s) { m_states.try_emplace(state, std::move(s)); }
  void ProcessState(EntityBase& entity) const;
  /// Does nothing for the current state, or for one that was not added.
  void ChangeStatus(EntityBase& entity, EmAniState targetState) const;

 private:
  IState* Find(EmAniState state) const;

  std::map<EmAniState, std::unique_ptr<IState>> m_states;
};

}  // namespace RPG
