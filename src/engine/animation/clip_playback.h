// One clip running on one object: what the clip player, an animator's layer and a timeline have in common.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/math/vector.h"
#include "engine/scene/transform.h"

namespace Engine {

class AnimationClip;

/// The stretch of a clip that one step covered. It stands alone, so an event may restart or end the playback.
struct ClipSpan {
  /// Calls `passed` for each time that the step went over `time`.
  void ForEachPass(float time, FunctionRef<void()> passed) const;
  /// Sends the events on the way to the components of `receiver`, in order.
  void SendEvents(const GameObject& receiver) const;

  std::shared_ptr<const AnimationClip> clip;
  double from = 0;  // Excluded. Both count on through the rounds of a loop.
  double to = 0;
};

class ClipPlayback {
 public:
  /// Finds the clip's transforms under `root`, and leaves out those that are missing. For `fade_seconds` they blend in
  /// from where they are now. With no clip, time runs and nothing moves.
  void Start(Transform& root, std::shared_ptr<const AnimationClip> clip, float fade_seconds = 0);

  /// The fade runs on `seconds`, the clip `speed` times as fast.
  ClipSpan Advance(float seconds, float speed = 1);
  /// Passes no event on the way, but one at the very start is still to come.
  void Seek(double seconds);
  /// Poses the transforms.
  void Apply() const;

  const std::shared_ptr<const AnimationClip>& Clip() const { return m_clip; }
  /// 1 for a missing or empty clip.
  float Length() const;
  /// Runs on beyond the end.
  double Seconds() const { return m_seconds; }
  bool HasEnded() const;
  bool IsFading() const { return m_faded < m_fadeSeconds; }

 private:
  struct Target {
    Ref<Transform> transform;
    Vector4 fadeFrom;
  };

  std::shared_ptr<const AnimationClip> m_clip;
  std::vector<Target> m_targets;  // One for each channel.
  double m_seconds = 0;
  bool m_atStart = true;
  float m_fadeSeconds = 0;
  float m_faded = 0;
};

/// Animation runs first among the late updates, so that whatever follows a pose sees this frame's.
constexpr int kAnimationStepOrder = -2000;

}  // namespace Engine
