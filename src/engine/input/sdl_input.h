// Turns the window's events into input events.
#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace Engine {

/// Ignores whatever is not input. `window_size` is in the window system's units, `screen_size` in pixels.
void SubmitSdlEvent(const SDL_Event& event, Vector2 window_size, Vector2 screen_size);

}  // namespace Engine
