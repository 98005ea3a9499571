// The clip player: plays one of its clips at a time, by name, on scaled time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/clip_playback.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A clip that stops or ends leaves its pose. Disabling the component pauses it; deactivating its object stops it.
class Animation : public Behaviour {
 public:
  static void Describe(Type<Animation>& type);
  static constexpr int kStepOrder = kAnimationStepOrder;

  /// With no name, the default clip. One that is playing already goes on. False, with a warning, when there is none.
  bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
  bool CrossFade(std::string_view name, float seconds);
  void Stop() { m_playing = false; }
  /// With no name, any clip.
  bool IsPlaying(std::string_view name = {}) const;
  /// Null when it has none of that name.
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;

  /// Seconds into the clip that was played last.
  double GetTime() const { return m_playback.Seconds(); }
  void SetTime(double seconds) { m_playback.Seek(seconds); }
  /// Takes the pose of that time now.
  void Sample() const { m_playback.Apply(); }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  std::shared_ptr<AnimationClip> clip;  // The default one.
  std::vector<std::shared_ptr<AnimationClip>> clips;
  /// Plays the default clip whenever the object becomes active.
  bool playAutomatically = true;
  float speed = 1;

 private:
  ClipPlayback m_playback;
  bool m_playing = false;
  bool m_paused = false;
};

}  // namespace Engine
