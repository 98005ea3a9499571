/*
 * Turns the bytes of a WAV file into stereo float samples at the file's own rate. Chunk lengths
 * are checked first, then SDL decodes the file and a stream converts sample format and channels.
 * The constructor has the last word on the rate.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <climits>
#include <cstring>

#include "engine/reflect/type.h"

namespace Engine {
namespace {

constexpr int kLowestFrequency = 1000;
constexpr int kHighestFrequency = 384000;

/// The decoder allocates what a chunk claims to hold before it looks at what is there.
void CheckChunkLengths(std::string_view wav) {
  // The first chunk follows "RIFF", a length and "WAVE", four bytes each.
  constexpr size_t kFirstChunkAt = 12;
  constexpr size_t kNameSize = 4;
  for (size_t at = kFirstChunkAt; at + kNameSize + sizeof(uint32_t) <= wav.size();) {
    uint32_t length = 0;
    std::memcpy(&length, wav.data() + at + kNameSize, sizeof(length));
    const std::string_view name = wav.substr(at, kNameSize);
    at += kNameSize + sizeof(length);
    // `at` is no larger than the size here, so the subtraction cannot wrap. An overlong chunk of
    // another name just ends the loop.
    if (length > wav.size() - at && (name == "data" || name == "fmt ")) throw Error("not a WAV file: it is cut short");
    // Chunks are padded to an even length: 5 bytes take up 6.
    at += size_t{length} + length % 2;
  }
}

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Property("length", &AudioClip::Length).Property("frequency", &AudioClip::Frequency);
}

AudioClip::AudioClip(std::vector<StereoSample> samples, int frequency)
    : m_samples(std::move(samples)), m_frequency(frequency) {
  // Both limits are allowed. Refusing zero also keeps `Length` from dividing by it.
  if (frequency < kLowestFrequency || frequency > kHighestFrequency)
    throw Error("a sound cannot have {} samples a second", frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  if (!bytes.starts_with("RIFF")) throw Error("not a WAV file");
  CheckChunkLengths(bytes);
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX)));
  // The 1 has SDL close `file`, on failure too.
  if (!SDL_LoadWAV_RW(file, 1, &format, &data, &size)) throw Error("not a WAV file: {}", SDL_GetError());
  const std::unique_ptr<Uint8, void (*)(Uint8*)> recorded(data, &SDL_FreeWAV);

  // The rate is the same on both sides; the mixer adapts it while playing.
  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 2, format.freq),
      &SDL_FreeAudioStream);
  if (!converter || (size > 0 && SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0)) {
    throw Error("the sound cannot be converted: {}", SDL_GetError());
  }
  const int available = SDL_AudioStreamAvailable(converter.get());
  // `available` counts bytes, 8 to a stereo sample: 800 bytes make 100 samples.
  std::vector<StereoSample> samples(available / sizeof(StereoSample));
  if (!samples.empty()) SDL_AudioStreamGet(converter.get(), samples.data(), available);
  return std::make_shared<AudioClip>(std::move(samples), format.freq);
}

}  // namespace Engine
