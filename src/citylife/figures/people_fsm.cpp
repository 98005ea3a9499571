/*
 * Alternates a citizen between resting and walking. The resting state sleeps in a sub-state, whose
 * end leads through `ChoosePatrolPoint` to the walk; arrival returns to rest.
 */
#include "citylife/figures/people_fsm.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace Client {
namespace {

using CityLife::CitizenState;
using CityLife::Load;
using Engine::At;

constexpr float kStrollSpeed = 0.09f;

}  // namespace

void PeopleFSM::Describe(Engine::Type<PeopleFSM>& type) { type.Property("Owner", &PeopleFSM::Owner); }

void PeopleFSM::AddStates() {
  SetUpdateFrequency(CityLife::kRestingPace);
  AddState<IdleMainState>();
  AddState<PatrolMainState>();
  SetInitialState<IdleMainState>();
}

void IdleMainState::AddStates() {
  AddState<ChoosePatrolPoint>();
  AddState<SleepSubState>();
  SetInitialState<SleepSubState>();
}

// `Machine` switches between the sub-states, while `Fsm()` in the next method switches the
// top-level state.
void SleepSubState::OnPauseOver() { Machine->ChangeState<ChoosePatrolPoint>(); }

void ChoosePatrolPoint::Enter() { Fsm().ChangeState<PatrolMainState>(); }

void PatrolMainState::Enter() {
  PacedState::Enter();
  const auto& route = Figure().WorldPaths;
  // The route needs at least two points.
  Figure().SetState(CitizenState::MOVE, At(route, 0), At(route, 1), kStrollSpeed, Load::NONE);
}

void PatrolMainState::Execute() {
  if (!Figure().IsStop()) return;
  Fsm().ChangeState<IdleMainState>();
  auto& route = Figure().WorldPaths;
  // Equal points keep the facing, and IDLE never uses the zero speed.
  Figure().SetState(CitizenState::IDLE, At(route, 1), At(route, 1), 0, Load::NONE);
  // Must follow the call above, which still needs the arrival point at index 1. A route {A, B}
  // becomes {B, A}.
  std::ranges::reverse(route);
}

}  // namespace Client
