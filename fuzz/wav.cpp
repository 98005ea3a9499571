// WAV sounds: decoded, and mixed for a while.
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return SampleFiles("Click.wav"); }

void Use(const std::string& bytes) {
  Engine::Mixer mixer;
  mixer.Play(Engine::AudioClip::FromWav(bytes), 1, true);
  std::vector<Engine::StereoSample> out(4096);
  mixer.Mix(out);
}

}  // namespace Fuzz
