// A sound held in memory.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// One instant of sound, from -1 to 1 on each side.
struct StereoSample {
  float left = 0;
  float right = 0;
};

class AudioClip : public Asset {
 public:
  static void Describe(Type<AudioClip>& type);

  /// Throws for a rate that no recording has.
  AudioClip(std::vector<StereoSample> samples, int frequency);
  /// From a WAV file's bytes; throws when they are damaged.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);

  const std::vector<StereoSample>& Samples() const { return m_samples; }
  /// Samples per second.
  int Frequency() const { return m_frequency; }
  float Length() const { return static_cast<float>(m_samples.size()) / static_cast<float>(m_frequency); }

 private:
  std::vector<StereoSample> m_samples;
  int m_frequency;
};

}  // namespace Engine
