/*
 * Sums the playing voices into a block, reading each clip at its own rate with linear
 * interpolation. A voice keeps its position from block to block, and leaves the list after the mix
 * in which it has ended.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace Engine {
namespace {

void AddVoice(Voice& voice, std::span<StereoSample> out) {
  const std::vector<StereoSample>& samples = voice.clip->Samples();
  const auto length = static_cast<double>(samples.size());
  // A clip at 22050 moves by 0.5, so each of its samples spans two of the output.
  const double step = static_cast<double>(voice.clip->Frequency()) / Mixer::kFrequency;
  // With 0 as the first argument, a NaN volume becomes 0.
  const float volume = std::min(std::max(0.0f, voice.volume), 1.0f);
  for (size_t i = 0; i < out.size() && !voice.ended; ++i) {
    const auto index = static_cast<size_t>(voice.position);
    const StereoSample from = samples[index];
    // The last sample has no next one and is blended with itself.
    const StereoSample to = samples[std::min(index + 1, samples.size() - 1)];
    const auto between = static_cast<float>(voice.position - static_cast<double>(index));
    out[i].left += volume * Mathf::LerpUnclamped(from.left, to.left, between);
    out[i].right += volume * Mathf::LerpUnclamped(from.right, to.right, between);
    voice.position += step;
    if (voice.position < length) continue;
    // Keeps the fraction, so that a loop stays in time: 100.5 in a clip of 100 goes on at 0.5.
    voice.position = std::fmod(voice.position, length);
    voice.ended = !voice.loop;
  }
}

}  // namespace

std::shared_ptr<Voice> Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  // Worked out before `clip` is moved from.
  const bool empty = !clip || clip->Samples().empty();
  return m_voices.emplace_back(std::make_shared<Voice>(Voice{std::move(clip), volume, loop, empty}));
}

void Mixer::Mix(std::span<StereoSample> out) {
  std::ranges::fill(out, StereoSample{});
  for (const auto& voice : m_voices) {
    if (!voice->ended) AddVoice(*voice, out);
  }
  std::erase_if(m_voices, [](const auto& voice) { return voice->ended; });
  // Clamped only once all voices are in: 0.8 + 0.7 gives 1, not 1.5.
  for (StereoSample& sample : out) sample = {Mathf::Clamp(sample.left, -1, 1), Mathf::Clamp(sample.right, -1, 1)};
}

}  // namespace Engine
