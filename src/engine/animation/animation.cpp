/*
 * Wraps one `ClipPlayback` in the object's life cycle: `CrossFade` picks a clip and starts it, and
 * `LateUpdate` advances it, takes the pose and sends the events that the step passed. `m_playing`
 * gates that step. `m_paused` carries one fact from `OnDisable` to `OnEnable`: whether the object
 * itself stayed active.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_clip.h"
#include "engine/reflect/type.h"

namespace Engine {

bool Animation::CrossFade(std::string_view name, float seconds) {
  const auto wanted = name.empty() ? clip : GetClip(name);
  if (!wanted) {
    Log::Warning("{} has no animation clip \"{}\"", Name(), name);
    return false;
  }
  if (!m_playing || wanted != m_playback.Clip()) m_playback.Start(GetTransform(), wanted, seconds);
  m_playing = true;
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  // `m_playing` turns true only after a start with a clip that is not null, so testing it first
  // guards the dereference.
  return m_playing && (name.empty() || m_playback.Clip()->Name() == name);
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  for (const auto& candidate : clips) {
    if (candidate && candidate->Name() == name) return candidate;
  }
  return clip && clip->Name() == name ? clip : nullptr;
}

void Animation::OnEnable() {
  const bool resumed = std::exchange(m_paused, false);
  // After a mere pause the default clip is not started, even if nothing was playing.
  if (resumed || m_playing || !playAutomatically || !clip) return;
  Play();
  Sample();
}

void Animation::LateUpdate() {
  if (!m_playing) return;
  const ClipSpan span = m_playback.Advance(Time::Delta(), speed);
  m_playback.Apply();
  // Settled before the events go out, so that a handler's `Play` or `Stop` has the last word.
  m_playing = !m_playback.HasEnded();
  span.SendEvents(GetGameObject());
}

void Animation::OnDisable() {
  m_paused = GetGameObject().ActiveInHierarchy();
  if (!m_paused) Stop();
}

void Animation::Describe(Type<Animation>& type) {
  type.Field("clip", &Animation::clip, kVisibleToLua)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically, kVisibleToLua)
      .Field("speed", &Animation::speed, kVisibleToLua)
      .Property("isPlaying", [](const Animation& self) { return self.IsPlaying(); })
      .Property("time", &Animation::GetTime, &Animation::SetTime)
      .Method("Play", &Animation::Play, {""})
      .Method("CrossFade", &Animation::CrossFade)
      .Method("Stop", &Animation::Stop)
      .Method("IsPlaying", &Animation::IsPlaying)
      .Method("GetClip", &Animation::GetClip)
      .Method("Sample", &Animation::Sample);
}

}  // namespace Engine
