/*
 * Turns a queue of device events into what one frame shows: presses, switches, wheel and GUI
 * events. Advance ages the last frame, takes events until one has to wait, and then steps the
 * wheel's pinch. The left mouse button is run as a touch, and the primary touch in turn sets the
 * left button, so both views come from the same press.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kMouseFinger = -1;
constexpr int kLeftButton = 0;

bool Holds(std::span<const InputState::Switch> switches, int index) {
  return index >= 0 && index < std::ssize(switches);
}

}  // namespace

void InputState::Queue(const InputEvent& event) {
  if (std::isfinite(event.position.x) && std::isfinite(event.position.y)) m_queue.push_back(event);
}

void InputState::Advance() {
  AgeLastFrame();
  // The first event that has to wait holds back all behind it, which keeps their order. A key's
  // down and up queued together show as down in this frame and up in the next.
  auto next = m_queue.begin();
  while (next != m_queue.end() && Take(*next)) ++next;
  m_queue.erase(m_queue.begin(), next);
  // Notches turned during a press are dropped before Step can start a pinch from them; they still
  // count in m_wheel.
  if (!m_presses.empty()) m_pinch.Stop();
  m_pinch.Step(m_pointer);
}

InputState::Switch InputState::Button(int button) const {
  return Holds(m_buttons, button) ? m_buttons[button] : Switch();
}

InputState::Switch InputState::Key(KeyCode key) const {
  const int code = static_cast<int>(key);
  return Holds(m_keys, code) ? m_keys[code] : Switch();
}

void InputState::AgeLastFrame() {
  std::erase_if(m_presses, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : m_presses) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  for (Switch& button : m_buttons) button.changed = false;
  for (Switch& key : m_keys) key.changed = false;
  m_guiEvents.clear();
  m_wheel = 0;
}

bool InputState::Take(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::TouchDown:
      return BeginTouch(event.id, event.position);
    case Kind::TouchMove:
      return ChangeTouch(event.id, event.position, TouchPhase::Moved);
    case Kind::TouchUp:
      return ChangeTouch(event.id, event.position, TouchPhase::Ended);
    case Kind::TouchCancel:
      return ChangeTouch(event.id, event.position, TouchPhase::Canceled);
    case Kind::MouseDown:
    case Kind::MouseUp:
      return TakeMouseButton(event, event.kind == Kind::MouseDown);
    case Kind::MouseMove:
      // During a press the pointer follows the primary finger, so a hovering mouse must not move
      // it.
      if (m_presses.empty()) m_pointer = event.position;
      return ChangeTouch(kMouseFinger, event.position, TouchPhase::Moved);
    case Kind::Wheel:
      m_wheel += event.position.y;
      m_pinch.Turn(event.position.y);
      m_guiEvents.push_back({GuiEvent::Kind::ScrollWheel, KeyCode::None, event.position});
      return true;
    case Kind::KeyDown:
    case Kind::KeyUp:
      return TakeKey(event.id, event.kind == Kind::KeyDown);
  }
  return true;
}

bool InputState::TakeMouseButton(const InputEvent& event, bool down) {
  if (event.id == kLeftButton) {
    return down ? BeginTouch(kMouseFinger, event.position)
                : ChangeTouch(kMouseFinger, event.position, TouchPhase::Ended);
  }
  // Unknown buttons and repeats are used up without effect. If an unknown one answered false, it
  // would block the queue for good.
  if (!Holds(m_buttons, event.id) || m_buttons[event.id].held == down) return true;
  if (m_buttons[event.id].changed) return false;
  SetButton(event.id, down);
  return true;
}

bool InputState::TakeKey(int code, bool down) {
  // A code outside the table becomes None, which has no switch to keep: it never waits, but still
  // makes a GUI event.
  const auto key = Holds(m_keys, code) ? static_cast<KeyCode>(code) : KeyCode::None;
  if (key != KeyCode::None) {
    if (m_keys[code].held == down) return true;
    if (m_keys[code].changed) return false;
    m_keys[code] = {down, true};
  }
  m_guiEvents.push_back({down ? GuiEvent::Kind::KeyDown : GuiEvent::Kind::KeyUp, key, {}});
  return true;
}

bool InputState::BeginTouch(int finger_id, Vector2 position) {
  // The pinch has to lift first. Its fingers end in this frame's Step and are cleared in the next
  // one's, so the press begins in the third frame.
  if (!m_pinch.Fingers().empty()) {
    m_pinch.Stop();
    return false;
  }
  // Must precede the search for a duplicate: a finger that ended in this frame is still listed,
  // and its new press would be taken for a repeat and lost.
  if (std::ranges::any_of(m_presses, &Touch::IsOver)) return false;
  if (FindPress(finger_id) != nullptr) return true;
  // Only a touch that begins alone becomes primary. When the primary lifts before the others, none
  // of them takes over the pointer or the left button.
  if (m_presses.empty()) {
    m_primaryFinger = finger_id;
    m_pointer = position;
    SetButton(kLeftButton, true);
  }
  m_presses.push_back({finger_id, position, {}, TouchPhase::Began});
  return true;
}

bool InputState::ChangeTouch(int finger_id, Vector2 position, TouchPhase phase) {
  Touch* touch = FindPress(finger_id);
  if (touch == nullptr) return true;
  const bool lifts = phase != TouchPhase::Moved;
  // A beginning shows for one frame before it changes, and a lift waits until the frame after a
  // move. Moves within a frame add up: from x 10 to 13 and then 18 gives a delta of 8.
  if (touch->phase == TouchPhase::Began || touch->IsOver() || (lifts && touch->phase == TouchPhase::Moved))
    return false;
  if (!lifts && position == touch->position) return true;

  touch->deltaPosition += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  if (m_primaryFinger != finger_id) return true;
  m_pointer = position;
  if (lifts) {
    m_primaryFinger.reset();
    SetButton(kLeftButton, false);
  }
  return true;
}

void InputState::SetButton(int button, bool down) {
  m_buttons[button] = {down, true};
  m_guiEvents.push_back({down ? GuiEvent::Kind::MouseDown : GuiEvent::Kind::MouseUp, KeyCode::None, {}});
}

Touch* InputState::FindPress(int finger_id) {
  const auto found = std::ranges::find(m_presses, finger_id, &Touch::fingerId);
  // Points into m_presses, so it holds only until a touch is added or erased.
  return found != m_presses.end() ? &*found : nullptr;
}

}  // namespace Engine
