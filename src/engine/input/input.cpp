/*
 * Answers questions about input from one lasting InputState and passes GUI events on to the frame.
 * Submit only queues an event; BeginFrame advances the state and then sends the events of the new
 * frame one by one. Between two calls of BeginFrame the answers therefore do not change.
 */
#include "engine/input/input.h"

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/input/input_state.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

constexpr float kWheelAxisPerNotch = 0.1f;

struct Devices {
  InputState state;
  GuiEvent current_gui_event;
};

InputState& State() { return Lasting<Devices>().state; }

// Counts 1 even when both keys are held, so an axis stays within -1 and 1, and opposite keys
// cancel: 1 - 1 = 0.
float EitherKey(KeyCode first, KeyCode second) { return Input::GetKey(first) || Input::GetKey(second) ? 1 : 0; }

}  // namespace

GuiEvent GuiEvent::Current() { return Lasting<Devices>().current_gui_event; }

void Input::Submit(const InputEvent& event) { State().Queue(event); }

int Input::TouchCount() { return static_cast<int>(State().Touches().size()); }

Touch Input::GetTouch(int index) {
  // With no press these are the wheel's pinch fingers, so an index that is good here can be out of
  // range in Presses.
  const auto touches = State().Touches();
  return At(touches, index);
}

std::span<const Touch> Input::Presses() { return State().Presses(); }

Vector2 Input::MousePosition() { return State().Pointer(); }

bool Input::GetMouseButton(int button) { return State().Button(button).held; }

bool Input::GetMouseButtonDown(int button) { return State().Button(button).WentDown(); }

bool Input::GetMouseButtonUp(int button) { return State().Button(button).WentUp(); }

bool Input::GetKey(KeyCode key) { return State().Key(key).held; }

bool Input::GetKeyDown(KeyCode key) { return State().Key(key).WentDown(); }

bool Input::GetKeyUp(KeyCode key) { return State().Key(key).WentUp(); }

float Input::GetAxis(std::string_view name) {
  using enum KeyCode;
  if (name == "Mouse ScrollWheel") return State().WheelNotches() * kWheelAxisPerNotch;
  if (name == "Movement X") return EitherKey(RightArrow, D) - EitherKey(LeftArrow, A);
  if (name == "Movement Y") return EitherKey(UpArrow, W) - EitherKey(DownArrow, S);
  throw Error("there is no input axis \"{}\"", name);
}

void Input::BeginFrame() {
  auto& devices = Lasting<Devices>();
  // Has to come first: it replaces the list of GUI events, and handlers then already see the new
  // frame's keys and buttons.
  devices.state.Advance();
  for (const GuiEvent& event : devices.state.GuiEvents()) {
    devices.current_gui_event = event;
    Frame::SendGUIEvent();
  }
  // Without this, Current would go on reporting the last event after its delivery.
  devices.current_gui_event = {};
}

}  // namespace Engine
