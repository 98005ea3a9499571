// Adds the playing sounds together.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// One playing of a clip. Whoever started it may change or stop it.
struct Voice {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool ended = false;   // Set it to stop the sound.
  double position = 0;  // In the clip's samples.
};

class Mixer {
 public:
  static constexpr int kFrequency = 44100;

  /// With no clip, the voice has ended already.
  std::shared_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, float volume = 1, bool loop = false);
  bool IsSilent() const { return m_voices.empty(); }

  /// Fills `out` with what comes next, and moves every voice on by as much.
  void Mix(std::span<StereoSample> out);

 private:
  std::vector<std::shared_ptr<Voice>> m_voices;
};

}  // namespace Engine
