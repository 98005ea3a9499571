/*
 * Controls one voice at a time through a pointer shared with the mixer, which sees changes at its
 * next mix.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/reflect/type.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip, kVisibleToLua)
      .Field("loop", &AudioSource::loop, kVisibleToLua)
      .Field("playOnEnable", &AudioSource::playOnEnable, kVisibleToLua)
      .Field("volume", &AudioSource::m_volume, &AudioSource::SetVolume)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  // Without this the old voice would play on, with no way left to stop it from here.
  Stop();
  if (IsActiveAndEnabled()) m_voice = Audio::Play(clip, m_volume, loop);
}

void AudioSource::Stop() {
  if (m_voice) m_voice->ended = true;
}

bool AudioSource::IsPlaying() const { return m_voice && !m_voice->ended; }

// Reaches a voice that is already playing, whereas a new `clip` or `loop` waits for the next
// `Play`.
void AudioSource::SetVolume(float volume) {
  m_volume = volume;
  if (m_voice) m_voice->volume = volume;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace Engine
