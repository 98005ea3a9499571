/*
 * Turns each delayed task into a coroutine on a Defer component, whose lifetime bounds the wait.
 * Frames and Seconds share one runner and SecondAlways uses the lasting one, both made on first
 * use. SecondsWithEnd gives each wait an object of its own, so that it can be cancelled alone.
 */
#include "framework/defer/defer.h"

#include "engine/reflect/type.h"

namespace Framework {
namespace {

// The task is taken by value, so the coroutine keeps it after the caller has returned.
Engine::Routine AfterFrames(int count, Defer::Task task) {
  for (int i = 0; i < count; ++i) co_await Engine::NextFrame();
  task();
}

Engine::Routine AfterSeconds(float seconds, Defer::Task task) {
  co_await Engine::WaitSeconds(seconds);
  task();
}

}  // namespace

void Defer::Describe(Engine::Type<Defer>& type) {
  type.Static("getRunner", &getRunner)
      .Static("getRunner2", &getRunner2)
      .Static("Frames", &Frames)
      .Static("Seconds", &Seconds)
      .Static("SecondAlways", &SecondAlways)
      .Static("SecondsWithEnd", &SecondsWithEnd);
}

Engine::Ref<Defer> Defer::getRunner() {
  // The reference turns false when the runner goes with its scene, so the next call makes a new
  // one.
  if (!runner) runner = Engine::GameObject::Create("DeferCoroutineRunner")->AddComponent<Defer>();
  return runner;
}

Engine::Ref<Defer> Defer::getRunner2() {
  if (!runner2) {
    runner2 = Engine::GameObject::Create("DeferCoroutineRunner(Dontdestroy)")->AddComponent<Defer>();
    Engine::DontDestroyOnLoad(runner2);
  }
  return runner2;
}

void Defer::Frames(int frameCount, Task task) { getRunner()->StartRoutine(AfterFrames(frameCount, std::move(task))); }

void Defer::Seconds(float seconds, Task task) { getRunner()->StartRoutine(AfterSeconds(seconds, std::move(task))); }

void Defer::SecondAlways(float seconds, Task task) {
  getRunner2()->StartRoutine(AfterSeconds(seconds, std::move(task)));
}

Engine::Ref<Defer> Defer::SecondsWithEnd(float seconds, Task task) {
  // As a child of the scene's runner, the wait is destroyed along with it.
  const auto wait = Engine::GameObject::Create("", getRunner()->GetTransform())->AddComponent<Defer>();
  wait->StartRoutine(wait->RunAndEnd(seconds, std::move(task)));
  return wait;
}

Engine::Routine Defer::RunAndEnd(float seconds, Task task) {
  co_await Engine::WaitSeconds(seconds);
  task();
  // The task may have destroyed this component, and then there is nothing left to clean up.
  if (IsDestroyed()) co_return;
  StopAllRoutines();
  Engine::Destroy(GetGameObject());
}

}  // namespace Framework
