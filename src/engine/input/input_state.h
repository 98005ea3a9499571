// Folds queued device events into the state of one frame. Pure logic; `Input` is its public face.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/input/input_types.h"
#include "engine/input/wheel_pinch.h"

namespace Engine {

class InputState {
 public:
  /// A key or a mouse button.
  struct Switch {
    bool held = false;
    bool changed = false;  // in this frame

    bool WentDown() const { return held && changed; }
    bool WentUp() const { return !held && changed; }
  };

  /// An event with a position that is not finite is dropped.
  void Queue(const InputEvent& event);
  /// Starts a frame: takes events in order, up to the first that would hide one already taken.
  void Advance();

  std::span<const Touch> Touches() const { return m_presses.empty() ? m_pinch.Fingers() : m_presses; }
  std::span<const Touch> Presses() const { return m_presses; }
  std::span<const GuiEvent> GuiEvents() const { return m_guiEvents; }
  Vector2 Pointer() const { return m_pointer; }
  float WheelNotches() const { return m_wheel; }
  Switch Button(int button) const;
  Switch Key(KeyCode key) const;

 private:
  void AgeLastFrame();

  // Each of these answers false when the event has to wait for the next frame.
  bool Take(const InputEvent& event);
  bool TakeMouseButton(const InputEvent& event, bool down);
  bool TakeKey(int code, bool down);
  bool BeginTouch(int finger_id, Vector2 position);
  bool ChangeTouch(int finger_id, Vector2 position, TouchPhase phase);

  void SetButton(int button, bool down);
  Touch* FindPress(int finger_id);

  std::vector<InputEvent> m_queue;
  std::vector<GuiEvent> m_guiEvents;
  std::vector<Touch> m_presses;
  std::optional<int> m_primaryFinger;
  WheelPinch m_pinch;
  Vector2 m_pointer;
  float m_wheel = 0;
  std::array<Switch, 3> m_buttons{};
  std::array<Switch, static_cast<int>(KeyCode::F12) + 1> m_keys{};
};

}  // namespace Engine
