// One frame, and the points at which the engine's other facilities join it.
#pragma once

#include "engine/base/event.h"

namespace Engine::Frame {

/// In the order in which they come.
enum class Phase {
  Events,     // The window hands over what happened.
  Input,      // Input state moves on; pointer and GUI events are delivered.
  FixedStep,  // After each round of `FixedUpdate`: physics and triggers.
              // Then `Start`, `Update`, routines, delayed calls and timers.
  Tweens,
  // Then `LateUpdate`, which begins with animation.
  Late,  // Camera rigs, particles, layout: whatever follows the final poses.
  // Then destruction.
  Draw,
  // Then routines that wait for the end of the frame.
  End,
};

/// Listeners run in the order they were added; a failure in one is logged.
Event<void()>& On(Phase phase);

/// Runs one whole frame, then frees what was destroyed in it. Throws when called from inside a frame.
void Run();

/// Calls `OnGUI` on every running behaviour.
void SendGUIEvent();
/// Tell every created behaviour on an active object.
void SendPause(bool paused);
void SendFocus(bool focused);
void SendQuit();

}  // namespace Engine::Frame
