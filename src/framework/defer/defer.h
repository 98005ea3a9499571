// Runs a task after a number of frames or of scaled seconds.
#pragma once

#include "engine/scene/behaviour.h"

namespace Framework {

/// The waits run on hidden objects. Loading another scene drops all but those of `SecondAlways`.
class Defer : public Engine::Behaviour {
 public:
  using Task = Engine::Callback<void()>;

  static void Describe(Engine::Type<Defer>& type);

  /// The runner that ends with the scene, and the one that survives it.
  static Engine::Ref<Defer> getRunner();
  static Engine::Ref<Defer> getRunner2();

  /// With a count of 0 or less the task runs inside the call.
  static void Frames(int frameCount, Task task);
  /// Never inside the call.
  static void Seconds(float seconds, Task task);
  static void SecondAlways(float seconds, Task task);
  /// Destroying the result, or its object, cancels the task.
  static Engine::Ref<Defer> SecondsWithEnd(float seconds, Task task);

 private:
  Engine::Routine RunAndEnd(float seconds, Task task);

  static inline Engine::Ref<Defer> runner;
  static inline Engine::Ref<Defer> runner2;
};

}  // namespace Framework
