#include "engine/scene/frame.h"

#include <array>

#include "engine/base/lasting.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/schedule.h"
#include "engine/scene/steps.h"

namespace Engine::Frame {
namespace {

struct State {
  std::array<Event<void()>, static_cast<size_t>(Phase::End) + 1> phases;
  bool running = false;
};

}  // namespace

Event<void()>& On(Phase phase) { return Lasting<State>().phases.at(static_cast<size_t>(phase)); }

void Run() {
  bool& running = Lasting<State>().running;
  if (std::exchange(running, true)) throw Error("a frame cannot run inside another");
  Time::BeginFrame();
  On(Phase::Events).FireGuarded();
  On(Phase::Input).FireGuarded();
  while (Time::NextFixedStep()) {
    Steps::RunFixedUpdate();
    On(Phase::FixedStep).FireGuarded();
  }

  Steps::RunStart();
  Steps::RunUpdate();
  RoutineScheduler::Run(/*at_end_of_frame=*/false);
  Schedule::DelayedCalls().Run();
  Schedule::Timers().Run();
  On(Phase::Tweens).FireGuarded();
  Steps::RunLateUpdate();
  On(Phase::Late).FireGuarded();

  Lifecycle::DestroyPending();
  On(Phase::Draw).FireGuarded();
  RoutineScheduler::Run(/*at_end_of_frame=*/true);
  On(Phase::End).FireGuarded();
  Lifecycle::FreeDestroyed();
  running = false;
}

void SendGUIEvent() { Steps::RunGUI(); }

void SendPause(bool paused) {
  Lifecycle::Broadcast([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void SendFocus(bool focused) {
  Lifecycle::Broadcast([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void SendQuit() {
  Lifecycle::Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace Engine::Frame
