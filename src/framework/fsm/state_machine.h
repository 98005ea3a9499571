// State machines that address their states by class: the plain one, and the state that is itself a machine.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/fsm/state.h"

namespace Client::Interfaces {

/// What every kind of machine is and does. It holds at most one state of each class, and a hook may change state.
/// Naming a class that is not registered throws.
class IFSM {
 public:
  using StatePtr = std::shared_ptr<IState>;

  IFSM() = default;
  IFSM(const IFSM&) = delete;
  IFSM& operator=(const IFSM&) = delete;
  virtual ~IFSM() = default;

  /// Registers the states and names the initial one; `Initialize` calls it.
  virtual void AddStates() {}
  virtual void Initialize() = 0;
  virtual void StartManualExecute() {}
  virtual void StopManualExecute() {}

  /// In the order of registration.
  const std::vector<StatePtr>& States() const { return _states; }

  template <class T>
  void AddState() {
    if (!ContainsState<T>()) _states.emplace_back(std::make_shared<T>())->SuperMachine = this;
  }
  /// A removed state stays the current, initial or previous one.
  template <class T>
  void RemoveState() {
    std::erase(_states, Find(typeid(T)));
  }
  void RemoveAllStates() { _states.clear(); }

  template <class T>
  bool ContainsState() const {
    return Find(typeid(T)) != nullptr;
  }
  template <class T>
  T* GetState() const {
    return CheckedCast<T>(Get(typeid(T)).get());
  }
  template <class T>
  std::vector<T*> GetStates() const {
    std::vector<T*> states;
    for (const StatePtr& state : _states) states.push_back(CheckedCast<T>(state.get()));
    return states;
  }

  template <class T>
  T* GetCurrentState() const {
    return CheckedCast<T>(CurrentState.get());
  }
  template <class T>
  T* GetInitialState() const {
    return CheckedCast<T>(InitialState.get());
  }
  template <class T>
  T* GetPreviousState() const {
    return CheckedCast<T>(PreviousState.get());
  }
  template <class T>
  bool IsCurrentState() const {
    return ClassOf(CurrentState) == typeid(T);
  }
  template <class T>
  bool IsPreviousState() const {
    return ClassOf(PreviousState) == typeid(T);
  }

  /// These three call no hook.
  template <class T>
  void SetInitialState() {
    InitialState = Get(typeid(T));
  }
  template <class T>
  void SetCurrentState() {
    CurrentState = Get(typeid(T));
  }
  void SetInitialStateToCurrentState() { CurrentState = InitialState; }

  /// A change to the current state leaves and enters it again. Even a failed change overwrites `PreviousState`.
  template <class T>
  void ChangeState() {
    ChangeState(typeid(T));
  }
  void ChangeState(const std::type_info& type);
  void GoToPreviousState() { ChangeState(ClassOf(PreviousState)); }

  /// These do nothing while there is no current state.
  void OnExecute();
  void OnManualExecute();
  void OnPhysicsExecute();

  float ManualUpdateFrequency = 0;  // seconds between manual ticks
  std::string MachineName;
  StatePtr CurrentState;
  StatePtr InitialState;
  StatePtr NextState;  // set only during a change
  StatePtr PreviousState;

 protected:
  /// Names the machine, adds its states and initialises them under `top`. False, with no state initialised, when
  /// there is no initial one.
  bool SetUpStates(IFSM* top);
  std::string MissingInitialStateText() const;
  void EnterCurrentState();
  void ExitCurrentState();

 private:
  static const std::type_info& ClassOf(const StatePtr& state);
  StatePtr Find(const std::type_info& type) const;
  StatePtr Get(const std::type_info& type) const;

  std::vector<StatePtr> _states;
};

}  // namespace Client::Interfaces

namespace Client::Base {

/// A machine that its owner steps.
class BFSM : public Interfaces::IFSM {
 public:
  /// Enters the initial state; throws when `AddStates` names none.
  void Initialize() override;
};

/// A state with sub-states. Every entry starts again at the initial one. A sub-state changes to a sibling through its
/// `Machine`, and changes the top level through its `SuperMachine`.
class BHState : public BState, public Interfaces::IFSM {
 public:
  void Initialize() override;
  void Enter() override;
  void Execute() override { OnExecute(); }
  void Exit() override { ExitCurrentState(); }
  void ManualExecute() override { OnManualExecute(); }
  void PhysicsExecute() override { OnPhysicsExecute(); }
};

}  // namespace Client::Base
