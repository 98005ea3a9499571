// A component that plays a sound, equally loud wherever its object is.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace Engine {

class AudioClip;
struct Voice;

class AudioSource : public Behaviour {
 public:
  static void Describe(Type<AudioSource>& type);

  /// From the start. Nothing happens while it is disabled or inactive, and becoming so stops the sound.
  void Play();
  void Stop();
  bool IsPlaying() const;
  void SetVolume(float volume);

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  float m_volume = 1;
  std::shared_ptr<Voice> m_voice;
};

}  // namespace Engine
