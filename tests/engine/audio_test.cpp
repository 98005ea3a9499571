/*
 * Checks sound at three levels: voices summed straight into a buffer, a source that follows game
 * time, and output that reaches a device. All of them use a synthetic clip of constant level, so
 * an expected sample is just the level times the volume, summed over the voices.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using namespace Testing;

/// A mono, 16-bit file at half the mixer's rate that holds half of full scale for `seconds`.
std::string SteadyWav(double seconds) {
  // Half the mixer's rate forces resampling: each sample of the file has to last for two of the
  // output.
  constexpr uint32_t kRate = Mixer::kFrequency / 2;
  const auto size = static_cast<uint32_t>(seconds * kRate) * 2;
  // Copies the bytes in the machine's order, which gives a valid header on a little-endian
  // machine. Two 16-bit header fields share one word: 0x10001 is format 1 with 1 channel, and
  // 0x100002 is 2 bytes per frame with 16 bits per sample.
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  std::string file = "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(0x10001) + word(kRate) + word(kRate * 2) +
                     word(0x100002) + "data" + word(size);
  // The bytes form 0x4000, which is 16384 of 32768 or one half. The length is given because the
  // text begins with a zero byte.
  for (uint32_t i = 0; i < size / 2; ++i) file.append("\x00\x40", 2);
  return file;
}

TEST(Audio, MixesVoicesAtTheirOwnRatesAndClips) {
  const auto clip = AudioClip::FromWav(SteadyWav(0.01));
  Mixer mixer;
  const auto once = mixer.Play(clip, 0.5f);
  const auto looped = mixer.Play(clip, 1, true);
  std::vector<StereoSample> out(1000);
  mixer.Mix(out);
  // Both voices sound here: 0.5 * 0.5 + 0.5 * 1 = 0.75. By sample 450 the single voice has ended
  // and only the looped 0.5 is left.
  EXPECT_NEAR(out[430].left, 0.75f, 1e-3f);
  EXPECT_NEAR(out[450].right, 0.5f, 1e-3f);
  EXPECT_TRUE(once->ended && !looped->ended);

  // With the loop still running, two more voices push the sum past full scale, and it must be cut
  // to 1.
  mixer.Play(clip);
  mixer.Play(clip);
  mixer.Mix(out);
  EXPECT_EQ(out[0].left, 1);
}

TEST(Audio, ASourceKeepsTimeWithNoDevice) {
  // Thirty bytes end inside the format chunk, before any data chunk. The damage shows only when
  // that asset is loaded.
  MemoryStore store({{"Assets/beep.wav", SteadyWav(0.5)}, {"Assets/cut.wav", SteadyWav(0.5).substr(0, 30)}});
  const auto source = Spawn(R"({"type": "Template", "components": [
    {"type": "AudioSource", "clip": "Assets/beep.wav", "playOnEnable": true}]})",
                            &store)
                          ->GetComponent<AudioSource>();
  StepSeconds(0.45);
  EXPECT_TRUE(source->IsPlaying());
  StepSeconds(0.1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_THAT(ErrorOf([&] { store.Load<AudioClip>("Assets/cut.wav"); }),
              testing::HasSubstr("Assets/cut.wav: not a WAV"));
}

TEST(Audio, ReachesTheDevice) {
  const std::string heard = ScratchFolder() + "/heard.raw";
  // Both variables must be set before the first sound is played, so that SDL opens its disk driver
  // and writes the samples to a file.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  Audio::Play(AudioClip::FromWav(SteadyWav(1)), 0.5f, true);
  // A level of 0.5 at volume 0.5 gives 0.25 on both channels. The search is for the raw bytes of
  // that float pair.
  const float expected[2] = {0.25f, 0.25f};
  const auto arrived = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // The device's thread runs on the real clock.
    return Files::Read(heard).value_or("").find(
               std::string(reinterpret_cast<const char*>(expected), sizeof(expected))) != std::string::npos;
  };
  EXPECT_TRUE(StepUntil(arrived));
}

}  // namespace
}  // namespace Engine
