// What the window's own events become, on a display with two pixels to each of the window system's points.
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>

#include "support/input_support.h"

namespace Engine {
namespace {

using Testing::Step;

constexpr Vector2 kWindow{200, 100};
constexpr Vector2 kScreen{400, 200};

void Send(const SDL_Event& event) { SubmitSdlEvent(event, kWindow, kScreen); }

void SendKey(SDL_Keycode key, bool repeated = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeated ? 1 : 0;
  Send(event);
}

// SDL writes SDL_TOUCH_MOUSEID into which when it made the mouse event up from a finger; the
// default 0 passes for an ordinary mouse.
void SendButton(Uint32 type, Uint8 button, int x, int y, Uint32 device = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = device;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  Send(event);
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points.
void SendFinger(Uint32 type, SDL_TouchID device, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = 5;
  event.tfinger.x = x;
  event.tfinger.y = y;
  Send(event);
}

TEST(SdlInput, KeysButtonsFingersAndTheWheelArriveAsThePlayerMeantThem) {
  SendKey(SDLK_a);
  SendKey(SDLK_AC_BACK);
  // B never gets a first press, so the check below shows that a repeat alone does not even hold
  // the key down.
  SendKey(SDLK_b, /*repeated=*/true);
  SendKey(SDLK_F3);
  SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 0);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "a phone's back key";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
  EXPECT_FALSE(Input::GetKey(KeyCode::B)) << "a key held down repeats no press";
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::TouchCount(), 0) << "only the left button is a finger";

  // The window system counts from the top left; the screen from the bottom left, in pixels.
  SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 25);
  SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 90, 90, SDL_TOUCH_MOUSEID);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1) << "a touch that the system also reports as the mouse counts once";
  // x is 50 * 2 = 100. y is 25 * 2 = 50 rows from the top; the 200 rows run from 0 to 199, so from
  // the bottom it is 199 - 50 = 149.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 149}));
  SendButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 25);
  Step(2);

  SendFinger(SDL_FINGERDOWN, 1, 0.25f, 0.25f);
  SendFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0.75f, 0.75f);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1) << "the mouse that the system also reports as a touch counts once";
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  // A fraction names a place, not a row of pixels, so no row is taken off: 0.25 * 400 = 100 and (1
  // - 0.25) * 200 = 150.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 150}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger is the pointer";
  SendFinger(SDL_FINGERUP, 1, 0.25f, 0.25f);
  Step(2);

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The whole-number y stays 0, so the axis has to take its value from here: 1.5 * 0.1 = 0.15.
  wheel.wheel.preciseY = 1.5f;
  Send(wheel);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.15f);
  EXPECT_EQ(Input::TouchCount(), 2) << "the wheel pinches";
}

}  // namespace
}  // namespace Engine
