// The sound output. It is fed from the main thread, a little ahead of what is heard.
#pragma once

#include "engine/audio/mixer.h"

namespace Engine::Audio {

/// The device opens with the first sound. With none, as in a headless run that names no SDL_AUDIODRIVER, sounds still
/// take their time, on the unscaled clock.
std::shared_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, float volume = 1, bool loop = false);

/// Once a frame.
void Feed();
void Close();

}  // namespace Engine::Audio
