/*
 * Drives a state machine from a scene component: frame and fixed-step callbacks reach the current
 * state, and a routine adds a periodic manual tick. `Initialize` sets up the states, enters the
 * initial one and then tries to start that tick. `ManualRoutine` is what `SetUpdateFrequency`
 * checks before starting a tick and what `StopManualExecute` stops.
 */
#include "framework/fsm/scene_fsm.h"

#include "engine/reflect/type.h"

namespace Client {

void SceneFSM::Describe(Engine::Type<SceneFSM>& type) {
  type.Property("MachineName", &SceneFSM::MachineName)
      .Property("ManualUpdateFrequency", &SceneFSM::ManualUpdateFrequency)
      .ReadOnly("CurrentState", &SceneFSM::CurrentState)
      .ReadOnly("InitialState", &SceneFSM::InitialState)
      .ReadOnly("NextState", &SceneFSM::NextState)
      .ReadOnly("PreviousState", &SceneFSM::PreviousState)
      .Method("OnExecute", &SceneFSM::OnExecute)
      .Method("OnManualExecute", &SceneFSM::OnManualExecute)
      .Method("OnPhysicsExecute", &SceneFSM::OnPhysicsExecute)
      .Method("SetInitialStateToCurrentState", &SceneFSM::SetInitialStateToCurrentState)
      .Method("RemoveAllStates", &SceneFSM::RemoveAllStates)
      .Method("Initialize", &SceneFSM::Initialize)
      .Method("SetUpdateFrequency", &SceneFSM::SetUpdateFrequency)
      .Method("StartManualExecute", &SceneFSM::StartManualExecute)
      .Method("StopManualExecute", &SceneFSM::StopManualExecute)
      .Method("GoToPreviousState", &SceneFSM::GoToPreviousState);
}

void SceneFSM::Initialize() {
  if (!SetUpStates(this)) return Engine::Log::Info("{}", MissingInitialStateText());
  // Entered before the tick starts, because `StartManualExecute` ticks at once and the state must
  // have had its `Enter` by then.
  EnterCurrentState();
  StartManualExecute();
}

void SceneFSM::SetUpdateFrequency(float value) {
  ManualUpdateFrequency = value;
  if (!ManualRoutine) StartManualExecute();
}

void SceneFSM::StartManualExecute() {
  // Written as a negation so that a period that is not a number is refused too, along with zero
  // and negative ones.
  if (!(ManualUpdateFrequency > 0)) return;
  ManualRoutine.emplace();  // on record already for the first tick, which may set the period
  ManualRoutine = StartRoutine(TickManually());
}

void SceneFSM::StopManualExecute() {
  if (ManualRoutine) ManualRoutine->Stop();
  // Clearing the record lets a later `SetUpdateFrequency` start a new tick.
  ManualRoutine.reset();
}

Engine::Routine SceneFSM::TickManually() {
  while (true) {
    OnManualExecute();
    co_await Engine::WaitSeconds(ManualUpdateFrequency);
  }
}

}  // namespace Client
