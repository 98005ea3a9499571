// Plays the mouse wheel as two fingers that pinch about the pointer.
#pragma once

#include <vector>

#include "engine/input/input_types.h"

namespace Engine {

/// The fingers glide over several frames, as real ones do; a jump would be mostly lost on code that compares frames.
class WheelPinch {
 public:
  /// Positive notches spread the fingers.
  void Turn(float notches);
  /// Drops what is left to play; the fingers lift in the next step.
  void Stop() { m_pending = 0; }

  /// Moves the fingers on by one frame. Between two pinches there is always a frame with no fingers.
  void Step(Vector2 pointer);
  /// None or two.
  const std::vector<Touch>& Fingers() const { return m_fingers; }

 private:
  void Place(TouchPhase phase);

  std::vector<Touch> m_fingers;
  Vector2 m_centre;
  float m_spread = 0;   // logarithm of the finger distance over its start
  float m_pending = 0;  // spread still to be played
};

}  // namespace Engine
