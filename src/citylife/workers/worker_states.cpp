/*
 * Drives a worker's cycle of walking and pausing. The patrol state follows the machine's path and,
 * once it is finished, picks the next step by m_crrWorkState; the pause states plan the next path
 * and return to patrol. The errand and the path live in the machine, so they have to be set before
 * patrol is entered.
 */
#include "citylife/workers/worker_states.h"

namespace Client {

using Errand = FSM::WorkerFMS::WorkerState;

void WorkerPatrolState::Enter() {
  PacedState::Enter();
  Fsm().MoveNextPos();
}

void WorkerPatrolState::Execute() {
  FSM::WorkerFMS& worker = Fsm();
  if (!worker.FollowPath()) return;
  switch (worker.m_crrWorkState) {
    case Errand::WalkAround:
      return worker.Idle();
    case Errand::Building:
      return worker.Buildering();
    case Errand::GOCarry:
      return worker.FetchingRes();
    case Errand::BackCarry:
      return worker.TakeBaskResBuilding();
    case Errand::RunToCitizen:
      return worker.HideBuilder();
    default:
      return;
  }
}

void WorkerBuildingState::OnPauseOver() {
  FSM::WorkerFMS& worker = Fsm();
  // Copied, so that a handler which sets the next errand can't make a later test match as well in
  // the same pause.
  const Errand errand = worker.m_crrWorkState;
  if (errand == Errand::Building) worker.AroundBuild();
  if (errand == Errand::GOCarry) worker.GetResBackToBuild();
  if (errand == Errand::BackCarry) worker.GoOnTakeRes();
  // The delivery callback may have given the figure back.
  if (worker.IsActiveAndEnabled()) worker.ChangeState<WorkerPatrolState>();
}

void WorkerIdeState::AddStates() {
  AddState<WorkerChoosePatrol>();
  AddState<WorkerSleepSubState>();
  SetInitialState<WorkerSleepSubState>();
}

void WorkerSleepSubState::OnPauseOver() {
  Fsm().WalkAround();
  Machine->ChangeState<WorkerChoosePatrol>();
}

}  // namespace Client
