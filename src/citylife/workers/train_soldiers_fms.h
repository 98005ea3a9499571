// A soldier of the training ground: he holds a slot, fights there while the ground trains, and runs to a new one.
#pragma once

#include "citylife/figures/city_state.h"
#include "citylife/workers/worker_fms.h"

namespace Client::FSM {

/// Has the worker's walking, but not his states: a worker's order that changes state throws.
class TrainSoldiersFMS : public WorkerFMS, public Tolvane::IPoolItem {
 public:
  static void Describe(Engine::Type<TrainSoldiersFMS>& type);

  void AddStates() override;

  /// Takes the slot `offset` cells from `home`, looking along the world direction `facing`. Call it before the first
  /// frame.
  void WaitFor(Vector2 home, Vector2 offset, Vector2 facing);
  /// Stands on the slot. It hides the worker's `Idle`, and does not override it.
  void Idle();
  /// A soldier on his way takes the pose when he arrives.
  void Train();
  void TrainStop();
  /// Sets off later the higher his `index`, but only if his last walk had a turn in it.
  void FindNewHomePos(Vector2 home);

  void OnSpawn() override {}
  void OnDespawn() override { ++m_life; }

  Vector2 OffPos;
  Vector2 DirPos;
  bool isTraining = false;

 private:
  void TakePose();

  unsigned m_life = 0;  // counts returns to the pool, each of which drops the departures still to come
};

namespace TrainState {

class TrainIdeState : public CityLife::RestingState<TrainSoldiersFMS> {
 public:
  void AddStates() override;
  void Enter() override;
};

class TrainSleepSubState : public Base::BState {
 public:
  TrainSleepSubState() { StateName = "Sleep"; }
};

class TrainFindHomeState : public CityLife::WalkingState<TrainSoldiersFMS> {
 public:
  void Enter() override;
  void Execute() override;
};

}  // namespace TrainState
}  // namespace Client::FSM
