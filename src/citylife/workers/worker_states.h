// The states of a worker. What he walks to, and why, is the machine's errand.
#pragma once

#include "citylife/figures/city_state.h"
#include "citylife/workers/worker_fms.h"

namespace Client {

/// Walks the path, and at its end hands over by errand.
class WorkerPatrolState : public CityLife::WalkingState<FSM::WorkerFMS> {
 public:
  void Enter() override;
  void Execute() override;
};

/// A pause at a building, before the errand's next leg.
class WorkerBuildingState : public CityLife::PauseState<FSM::WorkerFMS> {
  void OnPauseOver() override;
};

/// A pause before wandering on.
class WorkerIdeState : public CityLife::RestingState<FSM::WorkerFMS> {
 public:
  void AddStates() override;
};

class WorkerSleepSubState : public CityLife::PauseState<FSM::WorkerFMS> {
  void OnPauseOver() override;
};

class WorkerChoosePatrol : public CityLife::CityState<FSM::WorkerFMS> {
 public:
  void Enter() override { Fsm().ChangeState<WorkerPatrolState>(); }
};

}  // namespace Client
