// The timeline player.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_playback.h"
#include "engine/animation/timeline.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/behaviour.h"

namespace Engine {

enum class PlayState { Stopped, Playing, Paused };

/// Runs on scaled time, after the animators, so that its animation wins over theirs. Disabling it stops it.
class PlayableDirector : public Behaviour {
 public:
  static void Describe(Type<PlayableDirector>& type);
  static constexpr int kStepOrder = kAnimationStepOrder + 1;

  /// Starts a new playback, or resumes a paused one. Nothing happens with no timeline.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  PlayState State() const { return m_state; }
  double GetTime() const { return m_time; }
  /// Skips the clips between.
  void SetTime(double seconds);

  /// A track with no binding acts on the director's own object.
  void SetBinding(const std::string& track, Ref<GameObject> object) { m_bindings.Set(track, object); }
  Ref<GameObject> GetBinding(const std::string& track) const;

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  std::shared_ptr<TimelineAsset> playableAsset;
  /// Plays whenever it is enabled.
  bool playOnAwake = true;
  /// When a playback ends or is stopped.
  Event<void(Ref<PlayableDirector>)> stopped;

 private:
  struct RunningClip {
    const TrackAsset* track = nullptr;
    const TimelineClip* clip = nullptr;
    std::shared_ptr<PlayableBehaviour> behaviour;
    bool entered = false;
  };

  /// Shared, because a clip may stop or restart the director that is walking it.
  struct Playback {
    std::shared_ptr<TimelineAsset> timeline;
    std::vector<RunningClip> clips;
  };

  Playable PlayableOf(const RunningClip& running);
  void Leave(RunningClip& running);
  void LeaveAll(std::shared_ptr<Playback> playback);

  OrderedMap<std::string, Ref<GameObject>> m_bindings;
  std::shared_ptr<Playback> m_playback;
  PlayState m_state = PlayState::Stopped;
  double m_time = 0;
};

}  // namespace Engine
