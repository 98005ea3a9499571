/*
 * Keeps one output, a mixer with an SDL device, that playing, feeding and closing share. The first
 * sound opens the device; each feed then mixes what the queue lacks and hands it over. With no
 * device the mix is dropped, but voices still move on and end.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/application/application.h"
#include "engine/base/lasting.h"
#include "engine/base/time.h"
#include "engine/math/mathf.h"

namespace Engine::Audio {
namespace {

constexpr int kDeviceBuffer = 512;
// 44100 / 10 = 4410 samples, a tenth of a second.
constexpr int kLead = Mixer::kFrequency / 10;  // Queued ahead: enough to ride out a slow frame.

struct Output {
  Mixer mixer;
  std::vector<StereoSample> block;
  SDL_AudioDeviceID device = 0;
  // Stays true after a failure, so that later sounds do not try again.
  bool tried = false;
};

SDL_AudioDeviceID OpenDevice() {
  if (Application::Options().headless && !SDL_getenv("SDL_AUDIODRIVER")) return 0;
  SDL_AudioSpec format{.freq = Mixer::kFrequency, .format = AUDIO_F32SYS, .channels = 2, .samples = kDeviceBuffer};
  const SDL_AudioDeviceID device =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (device) {
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device, 0);
  } else {
    Log::Info("There is no sound device: {}", SDL_GetError());
  }
  return device;
}

int SamplesDue(SDL_AudioDeviceID device) {
  // With 4000 samples queued, 410 are due; with more than 4410 queued, none.
  if (device) return std::max(kLead - static_cast<int>(SDL_GetQueuedAudioSize(device) / sizeof(StereoSample)), 0);
  // A stall counts as one second at most, which bounds the block.
  return Mathf::RoundToInt(std::min(Time::UnscaledDelta(), 1.0f) * Mixer::kFrequency);
}

}  // namespace

std::shared_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  auto& output = Lasting<Output>();
  if (!std::exchange(output.tried, true)) output.device = OpenDevice();
  return output.mixer.Play(std::move(clip), volume, loop);
}

void Feed() {
  auto& output = Lasting<Output>();
  if (output.mixer.IsSilent()) return;
  output.block.resize(SamplesDue(output.device));
  output.mixer.Mix(output.block);
  const auto bytes = static_cast<Uint32>(output.block.size() * sizeof(StereoSample));
  if (output.device && bytes > 0) SDL_QueueAudio(output.device, output.block.data(), bytes);
}

void Close() {
  // The exchange makes a second call do nothing.
  if (const SDL_AudioDeviceID device = std::exchange(Lasting<Output>().device, 0)) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

}  // namespace Engine::Audio
