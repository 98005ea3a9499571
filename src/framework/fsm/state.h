// The states of a machine: what a machine sees of them, and the base that they derive from.
#pragma once

#include <string>

#include "engine/base/error.h"
#include "engine/base/shared.h"

namespace Client::Interfaces {

class IFSM;

/// `object` as a `T`; null stays null, and an object of another class throws.
template <class T, class Base>
T* CheckedCast(Base* object) {
  T* result = dynamic_cast<T*>(object);
  if (object && !result) throw Engine::Error("the state or machine is of another class");
  return result;
}

/// Scripts see only its name.
class IState : public Engine::Shared {
 public:
  /// Null until the state is initialised.
  template <class T>
  T* GetMachine() const {
    return CheckedCast<T>(Machine);
  }
  template <class T>
  T* GetSuperMachine() const {
    return CheckedCast<T>(SuperMachine);
  }

  virtual void Initialize() = 0;
  virtual void Enter() = 0;
  /// Every frame.
  virtual void Execute() = 0;
  virtual void Exit() = 0;
  /// On the machine's slower, periodic tick.
  virtual void ManualExecute() = 0;
  /// Every fixed step.
  virtual void PhysicsExecute() = 0;

  std::string StateName;
  /// The machine that holds this state, and the top one of its hierarchy. They own the state.
  IFSM* Machine = nullptr;
  IFSM* SuperMachine = nullptr;
};

}  // namespace Client::Interfaces

namespace Client::Base {

/// A state keeps its fields from one entry to the next, so `Enter` resets what must be fresh.
class BState : public Interfaces::IState {
 public:
  /// Names the state after its class, unless it has a name.
  void Initialize() override;
  void Enter() override {}
  void Execute() override {}
  void Exit() override {}
  void ManualExecute() override {}
  void PhysicsExecute() override {}
};

}  // namespace Client::Base
