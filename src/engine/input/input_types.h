// The records that input is made of: keys, touches, and the raw events that a window or a test reports.
#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A key that types a character has that character's lower-case code.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // also a phone's back key
  Space = 32,
  // clang-format off
  Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow, DownArrow, RightArrow, LeftArrow, Home, LeftShift, LeftControl, LeftAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the lower left of the screen.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Something that happened on a device.
struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, Wheel, KeyDown, KeyUp };

  Kind kind = Kind::MouseMove;
  int id = 0;          // the finger, the mouse button (0 left, 1 right, 2 middle) or the KeyCode
  Vector2 position{};  // pixels from the lower left; for the wheel, y is the notches turned away from the user
};

/// What `Behaviour::OnGUI` is being called for.
struct GuiEvent {
  enum class Kind { None, MouseDown, MouseUp, KeyDown, KeyUp, ScrollWheel };

  Kind type = Kind::None;
  KeyCode keyCode = KeyCode::None;
  Vector2 delta;  // wheel notches

  /// Of kind None outside `OnGUI`.
  static GuiEvent Current();

  bool IsKey() const { return type == Kind::KeyDown || type == Kind::KeyUp; }
  bool IsScrollWheel() const { return type == Kind::ScrollWheel; }
};

}  // namespace Engine
