// Fingers for tests. Points are pixels from the lower left.
#pragma once

#include "engine/input/input.h"
#include "support/test_support.h"

namespace Testing {

/// Each submits its event and runs one frame.
inline void Finger(Engine::InputEvent::Kind kind, Engine::Vector2 point, int finger = 0) {
  Engine::Input::Submit({kind, finger, point});
  Step();
}
inline void Press(Engine::Vector2 point, int finger = 0) { Finger(Engine::InputEvent::Kind::TouchDown, point, finger); }
inline void Drag(Engine::Vector2 point, int finger = 0) { Finger(Engine::InputEvent::Kind::TouchMove, point, finger); }
inline void Lift(Engine::Vector2 point, int finger = 0) { Finger(Engine::InputEvent::Kind::TouchUp, point, finger); }

/// Two frames.
inline void Tap(Engine::Vector2 point) {
  Press(point);
  Lift(point);
}

}  // namespace Testing
