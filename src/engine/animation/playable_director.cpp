/*
 * Plays a timeline by walking its clips in each frame and calling the behaviours made for this
 * playback. Play builds the list of clips, LateUpdate moves the time and calls the clips that the
 * frame touched, and Stop or a Play of another timeline takes the list away. Callbacks may pause,
 * stop or restart the director, so state changes before they run, and the walk holds its own
 * pointer to the playback.
 */
#include "engine/animation/playable_director.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace Engine {

void PlayableDirector::Play() {
  if (m_playback && m_playback->timeline == playableAsset) return Resume();
  if (!playableAsset) return;
  const auto playback = std::make_shared<Playback>(Playback{playableAsset, {}});
  for (const auto& track : playableAsset->tracks) {
    for (const TimelineClip& clip : track->clips) {
      if (clip.asset)
        playback->clips.push_back({track.get(), &clip, clip.asset->CreatePlayable(this, GetGameObject())});
    }
  }
  // An asset that throws in CreatePlayable does so before this line, which leaves the old playback
  // in place.
  const auto replaced = std::exchange(m_playback, playback);
  m_state = PlayState::Playing;
  // A time set while stopped is kept: SetTime(5) and then Play starts at 5 seconds. Only replacing
  // a playback goes back to 0.
  if (replaced) m_time = 0;
  LeaveAll(replaced);
  for (const RunningClip& running : playback->clips) {
    Guarded([&] { running.behaviour->OnPlayableCreate(PlayableOf(running)); });
  }
}

void PlayableDirector::Pause() {
  if (m_state == PlayState::Playing) m_state = PlayState::Paused;
}

void PlayableDirector::Resume() {
  if (m_state == PlayState::Paused) m_state = PlayState::Playing;
}

void PlayableDirector::Stop() {
  if (!m_playback) return;
  m_state = PlayState::Stopped;
  m_time = 0;
  // The member is emptied first, so a Stop called from one of these callbacks returns at once.
  LeaveAll(std::exchange(m_playback, nullptr));
  stopped.FireGuarded(this);
}

void PlayableDirector::SetTime(double seconds) { m_time = seconds > 0 ? seconds : 0; }

Ref<GameObject> PlayableDirector::GetBinding(const std::string& track) const {
  const Ref<GameObject>* bound = m_bindings.Find(track);
  return bound ? *bound : Ref(&GetGameObject());
}

Playable PlayableDirector::PlayableOf(const RunningClip& running) {
  // For a clip of 3 seconds that starts at 2, a director time of 4 gives 2, and a time of 6 gives
  // 3.
  return {this, std::clamp(m_time - running.clip->start, 0.0, running.clip->duration)};
}

void PlayableDirector::Leave(RunningClip& running) {
  // The flag falls before the call, so a callback that stops the director does not get a second
  // one for this clip.
  if (!std::exchange(running.entered, false)) return;
  Guarded([&] { running.behaviour->OnBehaviourPause(PlayableOf(running), {.weight = 0}); });
}

void PlayableDirector::LeaveAll(std::shared_ptr<Playback> playback) {
  if (!playback) return;
  for (RunningClip& running : playback->clips) Leave(running);
}

void PlayableDirector::OnEnable() {
  if (playOnAwake) Play();
}

void PlayableDirector::LateUpdate() {
  if (m_state != PlayState::Playing) return;
  const auto playback = m_playback;
  const FrameData frame{.deltaTime = Time::Delta()};
  const double from = m_time;
  double to = m_time += frame.deltaTime;

  for (RunningClip& running : playback->clips) {
    const double end = running.clip->start + running.clip->duration;
    // Both ends count, so a clip of no length at 1.0 is touched by a frame from 0.98 to 1.01. A
    // clip that ends exactly at `to` is not left yet: the next frame touches it once more, at its
    // full duration, and leaves it if time has moved.
    const bool touched = running.clip->start <= to && end >= from;
    if (touched) {
      // Set before the call, so that a Stop from inside ProcessFrame still sends this clip its
      // OnBehaviourPause.
      running.entered = true;
      const PlayState before = m_state;
      Guarded([&] { running.behaviour->ProcessFrame(PlayableOf(running), frame, GetBinding(running.track->name)); });
      // A long frame must not carry on past the clip that paused, into those that were to wait for it.
      const bool paused = before == PlayState::Playing && m_state == PlayState::Paused;
      // In a frame from 1.0 to 1.3, a clip at 1.1 that pauses pulls the time back to 1.1, and a
      // clip at 1.2 further on in the walk stays untouched. One that began before 1.0 pulls it
      // back to 1.0, never further.
      if (paused) to = m_time = std::min(m_time, std::max(from, running.clip->start));
    }
    if (!touched || end < to) Leave(running);
    if (m_playback != playback) return;
  }
  // A director that was paused in its last frame stays paused here, and stops in the first frame
  // after Resume.
  if (m_state == PlayState::Playing && m_time >= playback->timeline->duration) Stop();
}

void PlayableDirector::Describe(Type<PlayableDirector>& type) {
  type.Field("playableAsset", &PlayableDirector::playableAsset, kVisibleToLua)
      .Field("playOnAwake", &PlayableDirector::playOnAwake, kVisibleToLua)
      .Field("bindings", &PlayableDirector::m_bindings)
      .Property("state", &PlayableDirector::State)
      .Property("time", &PlayableDirector::GetTime, &PlayableDirector::SetTime)
      .Property("stopped", &PlayableDirector::stopped)
      .Method("Play", &PlayableDirector::Play)
      .Method("Pause", &PlayableDirector::Pause)
      .Method("Resume", &PlayableDirector::Resume)
      .Method("Stop", &PlayableDirector::Stop)
      .Method("SetBinding", &PlayableDirector::SetBinding)
      .Method("GetBinding", &PlayableDirector::GetBinding);
}

}  // namespace Engine
