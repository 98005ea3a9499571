// Touches, the primary pointer, keys and axes, as they stand in this frame.
#pragma once

#include <span>
#include <string_view>

#include "engine/input/input_types.h"

namespace Engine {

/// Touch code and mouse code both run anywhere: the left button is also a touch, the first finger is also the left
/// button, and the wheel is also a two-finger pinch about the pointer.
class Input {
 public:
  /// The one way in, for the window, tests and scripts. The event shows in the next frame, or in a later one when it
  /// would hide an earlier event: a press and its release are never seen in the same frame.
  static void Submit(const InputEvent& event);

  static int TouchCount();
  /// In the order in which they began. Throws for an index out of range.
  static Touch GetTouch(int index);
  /// The touches that press on things: all but the wheel's pinch.
  static std::span<const Touch> Presses();

  /// Pixels from the lower left.
  static Vector2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  /// "Mouse ScrollWheel" (0.1 a notch), "Movement X" or "Movement Y" (arrows and W, A, S, D). Throws for another name.
  static float GetAxis(std::string_view name);

  /// For the frame loop: takes what was submitted, and calls `OnGUI` for each key, button and wheel event.
  static void BeginFrame();
};

}  // namespace Engine
