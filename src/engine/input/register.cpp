/*
 * Describes the input types to the reflection system under the names that scripts use, and hooks
 * input into the frame. RegisterInput runs one step for each group: key codes, touches, GUI events
 * and the Input class itself. The names and values are written out by hand, so an enumerator or
 * method added in C++ stays unknown to scripts until it is added here too.
 */
#include "engine/input/register.h"

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

// Keys with names of their own are listed; letters, digits and function keys are appended by
// loops, as their codes run without gaps.
void RegisterKeyCodes() {
  using enum KeyCode;
  RegisterEnum<KeyCode>("Engine.KeyCode", {{"None", None},
                                           {"Backspace", Backspace},
                                           {"Tab", Tab},
                                           {"Return", Return},
                                           {"Escape", Escape},
                                           {"Space", Space},
                                           {"Delete", Delete},
                                           {"UpArrow", UpArrow},
                                           {"DownArrow", DownArrow},
                                           {"RightArrow", RightArrow},
                                           {"LeftArrow", LeftArrow},
                                           {"Home", Home},
                                           {"LeftShift", LeftShift},
                                           {"LeftControl", LeftControl},
                                           {"LeftAlt", LeftAlt}});
  // Appends to the constants of the type that RegisterEnum has just described. The offset counts
  // from the first key of a run, so inserting an enumerator inside a run would shift the names
  // after it.
  const auto add = [](std::string name, KeyCode first, int offset) {
    TypeOf<KeyCode>().Members().constants.push_back({std::move(name), static_cast<int>(first) + offset});
  };
  // The braces make a string of one letter. The name is upper case but the code is lower case: "C"
  // gets 97 + 2 = 99, the code of 'c'.
  for (char letter = 'A'; letter <= 'Z'; ++letter) add({letter}, A, letter - 'A');
  // Digits count from 0, so "Alpha7" gets '0' + 7, the code of the character 7.
  for (int digit = 0; digit <= 9; ++digit) add(fmt::format("Alpha{}", digit), Alpha0, digit);
  // Function keys count from 1, hence the - 1: "F12" gets F1 + 11.
  for (int number = 1; number <= 12; ++number) add(fmt::format("F{}", number), F1, number - 1);
}

// IsOver is not registered, so a script that waits for the end of a touch has to compare its phase
// with both Ended and Canceled.
void RegisterTouch() {
  using enum TouchPhase;
  RegisterEnum<TouchPhase>(
      "Engine.TouchPhase",
      {{"Began", Began}, {"Moved", Moved}, {"Stationary", Stationary}, {"Ended", Ended}, {"Canceled", Canceled}});
  Register<Touch>("Engine.Touch")
      .ReadOnly("fingerId", &Touch::fingerId)
      .ReadOnly("position", &Touch::position)
      .ReadOnly("deltaPosition", &Touch::deltaPosition)
      .ReadOnly("phase", &Touch::phase);
}

// ReadOnly takes a data member and Property a method, so isKey and isScrollWheel read like fields
// in a script but are worked out from the type. The static property current goes through
// GuiEvent::Current, which has a kind other than None only while BeginFrame is sending an event.
void RegisterGuiEvent() {
  using enum GuiEvent::Kind;
  Register<GuiEvent>("Engine.GuiEvent")
      .Enum<GuiEvent::Kind>("Kind", {{"None", None},
                                     {"MouseDown", MouseDown},
                                     {"MouseUp", MouseUp},
                                     {"KeyDown", KeyDown},
                                     {"KeyUp", KeyUp},
                                     {"ScrollWheel", ScrollWheel}})
      .StaticProperty("current", &GuiEvent::Current)
      .ReadOnly("type", &GuiEvent::type)
      .ReadOnly("keyCode", &GuiEvent::keyCode)
      .ReadOnly("delta", &GuiEvent::delta)
      .Property("isKey", &GuiEvent::IsKey)
      .Property("isScrollWheel", &GuiEvent::IsScrollWheel);
}

// Presses and BeginFrame are left out. Scripts therefore see touches through GetTouch, which
// includes the wheel's pinch, and cannot advance the frame themselves.
void RegisterInputClass() {
  using enum InputEvent::Kind;
  // Each Doc describes the entry added just before it, so the two have to move together.
  Register<Input>("Engine.Input")
      .Summary("Touches, the pointer, keys and axes, as they stand in this frame.")
      .Enum<InputEvent::Kind>("Kind", {{"TouchDown", TouchDown},
                                       {"TouchMove", TouchMove},
                                       {"TouchUp", TouchUp},
                                       {"TouchCancel", TouchCancel},
                                       {"MouseDown", MouseDown},
                                       {"MouseMove", MouseMove},
                                       {"MouseUp", MouseUp},
                                       {"Wheel", Wheel},
                                       {"KeyDown", KeyDown},
                                       {"KeyUp", KeyUp}})
      .Static("Submit",
              [](InputEvent::Kind kind, int id, float x, float y) {
                // Joins the two numbers into a position, in the field order of InputEvent: kind,
                // id, position. What they mean depends on the kind: for Wheel, y is the notches,
                // so a y of 2 turns the wheel two notches away from the user.
                Input::Submit({kind, id, {x, y}});
              },
              {0, 0})
      .StaticProperty("touchCount", &Input::TouchCount)
      .Doc("The touches of this frame; the left mouse button is a touch too.")
      .StaticProperty("mousePosition", &Input::MousePosition)
      .Doc("The pointer in pixels from the lower left of the window.")
      .Static("GetTouch", &Input::GetTouch)
      .Doc("A touch of this frame by index from 0, in the order in which they began.", {"index"})
      .Static("GetMouseButton", &Input::GetMouseButton)
      .Doc("Whether the button is held: 0 left, 1 right, 2 middle. The first finger is also the left button.",
           {"button"})
      .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
      .Doc("Whether the button went down in this frame.", {"button"})
      .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
      .Doc("Whether the button went up in this frame.", {"button"})
      .Static("GetKey", &Input::GetKey)
      .Doc("Whether the key is held.", {"key"})
      .Static("GetKeyDown", &Input::GetKeyDown)
      .Doc("Whether the key went down in this frame.", {"key"})
      .Static("GetKeyUp", &Input::GetKeyUp)
      .Doc("Whether the key went up in this frame.", {"key"})
      .Static("GetAxis", &Input::GetAxis)
      .Doc(
          "\"Movement X\" or \"Movement Y\": -1, 0 or 1 from the arrows and W, A, S, D; \"Mouse ScrollWheel\": 0.1 "
          "a notch.",
          {"name"});
}

}  // namespace

// Meant to run once: a second BeginFrame within a frame would advance the state again and clear
// changes before scripts had seen them.
void RegisterInput() {
  RegisterKeyCodes();
  RegisterTouch();
  RegisterGuiEvent();
  RegisterInputClass();
  Frame::On(Frame::Phase::Input).Add(&Input::BeginFrame);
}

}  // namespace Engine
