/*
 * Translates SDL's mouse, finger and key events into InputEvents and submits them to Input.
 * SubmitSdlEvent picks the case, turns positions into pixels from the lower left, and leaves
 * duplicates to be filtered by SubmitMouse and SubmitFinger. Nothing is stored here; the order of
 * the calls is the order of the queue.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

struct NamedKey {
  SDL_Keycode sdl;
  KeyCode key;
};

// Keys whose SDL codes lie outside the two ranges that ToKeyCode computes. Two SDL keys may share
// one KeyCode, as both Home keys do.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_UP, KeyCode::UpArrow},     {SDLK_DOWN, KeyCode::DownArrow},   {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_HOME, KeyCode::Home},        {SDLK_AC_HOME, KeyCode::Home},
    {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_LALT, KeyCode::LeftAlt},
};

KeyCode ToKeyCode(SDL_Keycode sdl) {
  // In this range SDL and KeyCode both use the character's code, so 'a' stays 97. Characters
  // without an enumerator, such as ';', pass through as well.
  if (sdl >= 0 && sdl <= SDLK_DELETE) return static_cast<KeyCode>(sdl);
  if (sdl >= SDLK_F1 && sdl <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdl - SDLK_F1));
  const auto* named = std::ranges::find(kNamedKeys, sdl, &NamedKey::sdl);
  return named != std::end(kNamedKeys) ? named->key : KeyCode::None;
}

// SDL counts left 1, middle 2, right 3, while Input has left 0, right 1, middle 2. An extra
// button, 4 in SDL, becomes 3, which InputState ignores.
int ToButton(int sdl) {
  if (sdl == SDL_BUTTON_RIGHT) return 1;
  if (sdl == SDL_BUTTON_MIDDLE) return 2;
  return sdl - SDL_BUTTON_LEFT;
}

void SubmitMouse(Kind kind, Uint32 device, int button, Vector2 position) {
  // SDL copies touches as mouse events, which Input already does in its own way.
  if (device != SDL_TOUCH_MOUSEID) Input::Submit({kind, button, position});
}

void SubmitFinger(Kind kind, const SDL_TouchFingerEvent& finger, Vector2 screen_size) {
  // SDL can also copy the mouse as a finger; taking that copy would press twice.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives finger positions as shares from the upper left: y 0.25 on a screen 1000 pixels high
  // becomes 750.
  Input::Submit({kind, static_cast<int>(finger.fingerId), {finger.x * screen_size.x, (1 - finger.y) * screen_size.y}});
}

}  // namespace

void SubmitSdlEvent(const SDL_Event& event, Vector2 window_size, Vector2 screen_size) {
  const auto to_screen = [&](int x, int y) {
    // The - 1 puts the top row at the last pixel: for a window 600 high on a screen of 1200, y 0
    // becomes 1199 and y 599 becomes 1. A window size of zero gives a position that is not finite,
    // which InputState drops.
    return Vector2{static_cast<float>(x) * screen_size.x / window_size.x,
                   screen_size.y - 1 - static_cast<float>(y) * screen_size.y / window_size.y};
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      SubmitMouse(Kind::MouseMove, event.motion.which, 0, to_screen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      SubmitMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, event.button.which,
                  ToButton(event.button.button), to_screen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      // The position carries the notches here, not the pointer; they can be fractions.
      SubmitMouse(Kind::Wheel, event.wheel.which, 0, {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
      SubmitFinger(Kind::TouchDown, event.tfinger, screen_size);
      break;
    case SDL_FINGERMOTION:
      SubmitFinger(Kind::TouchMove, event.tfinger, screen_size);
      break;
    case SDL_FINGERUP:
      SubmitFinger(Kind::TouchUp, event.tfinger, screen_size);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // InputState drops repeats of keys it knows, but a key that maps to None would make a GUI
      // event for each.
      if (event.key.repeat != 0) break;
      Input::Submit({event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                     static_cast<int>(ToKeyCode(event.key.keysym.sym)),
                     {}});
      break;
    default:
      break;
  }
}

}  // namespace Engine
