#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <climits>

#include "engine/reflect/type.h"

namespace Engine {
namespace {

constexpr int kLowestFrequency = 1000;
constexpr int kHighestFrequency = 384000;

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Property("length", &AudioClip::Length).Property("frequency", &AudioClip::Frequency);
}

AudioClip::AudioClip(std::vector<StereoSample> samples, int frequency)
    : m_samples(std::move(samples)), m_frequency(frequency) {
  if (frequency < kLowestFrequency || frequency > kHighestFrequency)
    throw Error("a sound cannot have {} samples a second", frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX)));
  if (!SDL_LoadWAV_RW(file, 1, &format, &data, &size)) throw Error("not a WAV file: {}", SDL_GetError());
  const std::unique_ptr<Uint8, void (*)(Uint8*)> recorded(data, &SDL_FreeWAV);

  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 2, format.freq),
      &SDL_FreeAudioStream);
  if (!converter || (size > 0 && SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0)) {
    throw Error("the sound cannot be converted: {}", SDL_GetError());
  }
  const int available = SDL_AudioStreamAvailable(converter.get());
  std::vector<StereoSample> samples(available / sizeof(StereoSample));
  if (!samples.empty()) SDL_AudioStreamGet(converter.get(), samples.data(), available);
  return std::make_shared<AudioClip>(std::move(samples), format.freq);
}

}  // namespace Engine
