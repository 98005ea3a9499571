/*
 * Finds states by their runtime class and moves a machine between them, calling `Exit` on the old
 * one and `Enter` on the new. `SetUpStates` prepares a machine of any kind; `BFSM` then enters its
 * initial state at once, while `BHState` waits for its own `Enter`. The state pointers share
 * ownership with `_states`, so a state in use outlives its removal from the list.
 */
#include "framework/fsm/state_machine.h"

#include "framework/utils/type_name.h"

namespace Client::Interfaces {

// Hooks are called through a copy of the pointer, because a hook may remove and replace its own state.

void IFSM::ChangeState(const std::type_info& type) {
  // From A to B, A's `Exit` runs with A still current and B in `NextState`; the move then empties
  // `NextState` before B's `Enter`.
  PreviousState = CurrentState;
  NextState = Get(type);
  ExitCurrentState();
  CurrentState = std::move(NextState);
  EnterCurrentState();
}

void IFSM::OnExecute() {
  if (const StatePtr state = CurrentState) state->Execute();
}

void IFSM::OnManualExecute() {
  if (const StatePtr state = CurrentState) state->ManualExecute();
}

void IFSM::OnPhysicsExecute() {
  if (const StatePtr state = CurrentState) state->PhysicsExecute();
}

void IFSM::EnterCurrentState() { Engine::Require(StatePtr(CurrentState), "the current state").Enter(); }

void IFSM::ExitCurrentState() { Engine::Require(StatePtr(CurrentState), "the current state").Exit(); }

bool IFSM::SetUpStates(IFSM* top) {
  if (MachineName.empty()) MachineName = Framework::ShortTypeName(typeid(*this));
  AddStates();
  // Must follow `AddStates`, which is where the initial state gets named.
  SetInitialStateToCurrentState();
  if (!CurrentState) return false;
  // The loop runs over a copy because a state's `Initialize` may add or remove states.
  for (const StatePtr& state : std::vector(_states)) {
    state->Machine = this;
    // Both pointers are set before `Initialize`, since a nested machine passes its `SuperMachine`
    // on to its own sub-states there.
    state->SuperMachine = top;
    state->Initialize();
  }
  return true;
}

std::string IFSM::MissingInitialStateText() const {
  return fmt::format("\n{}Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n",
                     Framework::ShortTypeName(typeid(*this)));
}

const std::type_info& IFSM::ClassOf(const StatePtr& state) {
  const IState& object = Engine::Require(state, "the state");
  return typeid(object);
}

IFSM::StatePtr IFSM::Find(const std::type_info& type) const {
  for (const StatePtr& state : _states) {
    // The match is exact: asking for a base class does not find a state of a derived one.
    if (ClassOf(state) == type) return state;
  }
  return nullptr;
}

IFSM::StatePtr IFSM::Get(const std::type_info& type) const {
  if (StatePtr state = Find(type)) return state;
  throw Engine::Error("\n{} could not be found in the state machineThe given key was not present in the dictionary.",
                      Framework::ShortTypeName(type));
}

}  // namespace Client::Interfaces

namespace Client::Base {

void BFSM::Initialize() {
  if (!SetUpStates(this)) throw Engine::Error(MissingInitialStateText());
  EnterCurrentState();
}

void BHState::Initialize() {
  BState::Initialize();
  // Handing on the top machine, not itself, gives sub-states at every depth the same
  // `SuperMachine`. No sub-state is entered yet.
  if (!SetUpStates(SuperMachine)) throw Engine::Error(MissingInitialStateText());
}

void BHState::Enter() {
  SetInitialStateToCurrentState();
  EnterCurrentState();
}

}  // namespace Client::Base
