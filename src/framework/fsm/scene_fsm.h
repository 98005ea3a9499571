// A component that runs a state machine from the frame loop.
#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "framework/fsm/state_machine.h"

namespace Client {

/// Initialises itself in its first frame. The manual tick runs once a period above 0 is set.
class SceneFSM : public Engine::Behaviour, public Interfaces::IFSM {
 public:
  static void Describe(Engine::Type<SceneFSM>& type);

  /// With no initial state it only logs, and runs nothing.
  void Initialize() override;

  /// Sets the period in scaled seconds, from the next wait on, and starts the tick unless one is on record.
  void SetUpdateFrequency(float value);
  /// Ticks at once. It does not look for a running tick, so a period set during `Initialize` gives two.
  void StartManualExecute() override;
  void StopManualExecute() override;

  void Start() override { Initialize(); }
  void Update() override { OnExecute(); }
  void FixedUpdate() override { OnPhysicsExecute(); }

 private:
  Engine::Routine TickManually();

  std::optional<Engine::RoutineHandle> ManualRoutine;  // the last one started, even if the engine has stopped it
};

}  // namespace Client
