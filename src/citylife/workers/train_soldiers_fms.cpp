/*
 * Keeps a soldier on his slot, which is BornPos + OffPos in cells, and runs him to a new one when
 * his home moves. The flag isTraining picks the pose, and the errand FindHome marks him as on his
 * way, from the order until he arrives. Arriving goes through Idle, which catches up on any change
 * of training made meanwhile.
 */
#include "citylife/workers/train_soldiers_fms.h"

#include "engine/reflect/type.h"
#include "engine/scene/timers.h"

namespace Client::FSM {
namespace {

using CityLife::CitizenState;

constexpr float kStaggerSeconds = 0.2f;

}  // namespace

void TrainSoldiersFMS::Describe(Engine::Type<TrainSoldiersFMS>& type) {
  using Self = TrainSoldiersFMS;
  type.Property("OffPos", &Self::OffPos)
      .Property("DirPos", &Self::DirPos)
      .Property("isTraining", &Self::isTraining)
      .Method("WaitFor", &Self::WaitFor)
      .Method("Idle", &Self::Idle)
      .Method("Train", &Self::Train)
      .Method("TrainStop", &Self::TrainStop)
      .Method("FindNewHomePos", &Self::FindNewHomePos);
}

void TrainSoldiersFMS::AddStates() {
  SetUpdateFrequency(CityLife::kRestingPace);
  AddState<TrainState::TrainIdeState>();
  AddState<TrainState::TrainFindHomeState>();
  SetInitialState<TrainState::TrainIdeState>();
}

void TrainSoldiersFMS::WaitFor(Vector2 home, Vector2 offset, Vector2 facing) {
  BornPos = home;
  OffPos = offset;
  DirPos = facing;
  Idle();
}

void TrainSoldiersFMS::Idle() {
  PlaceOn(BornPos + OffPos);
  TakePose();
}

void TrainSoldiersFMS::TakePose() {
  SetErrand(WorkerState::IDLE, isTraining ? CitizenState::FIGHT : CitizenState::IDLE);
  // The position is read after Idle has moved the figure, so he faces away from his new slot and
  // not the old one.
  buildDirPos = Figure().GetTransform().Position().XZ() + DirPos;
  Stand(CurrentPoint(true), buildDirPos);
}

void TrainSoldiersFMS::Train() {
  isTraining = true;
  if (m_crrWorkState != WorkerState::FindHome) TakePose();
}

void TrainSoldiersFMS::TrainStop() {
  isTraining = false;
  if (m_crrWorkState != WorkerState::FindHome) Idle();
}

void TrainSoldiersFMS::FindNewHomePos(Vector2 home) {
  FindPaths = Grid().GetFindWorldPaths(CurrentCell(), home + OffPos, true);
  // The index must return to 0 for the new path, and its old value tells whether he had passed a
  // turn. If so, index 3 waits 0.6 seconds.
  const float delay = std::exchange(pathIndex, 0) != 0 ? kStaggerSeconds * static_cast<float>(index) : 0;
  BornPos = home;
  // Set before the wait, so that Train and TrainStop leave him alone until he arrives.
  SetErrand(WorkerState::FindHome, CitizenState::MOVE);
  Engine::Timers::After(delay, {this, [life = m_life](TrainSoldiersFMS& self) {
                                  if (self.m_life == life) self.ChangeState<TrainState::TrainFindHomeState>();
                                }});
}

namespace TrainState {

void TrainIdeState::AddStates() {
  AddState<TrainFindHomeState>();
  AddState<TrainSleepSubState>();
  SetInitialState<TrainSleepSubState>();
}

void TrainIdeState::Enter() {
  PacedState::Enter();
  Fsm().Idle();
}

void TrainFindHomeState::Enter() {
  PacedState::Enter();
  Fsm().MoveNextPos();
}

void TrainFindHomeState::Execute() {
  if (!Fsm().FollowPath()) return;
  // The path ends on a whole cell, so this puts him exactly on a slot that may lie between cells.
  Fsm().Idle();
  Fsm().ChangeState<TrainIdeState>();
}

}  // namespace TrainState
}  // namespace Client::FSM
