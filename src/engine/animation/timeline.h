// Cutscenes as content: tracks of clips, each of which makes something happen for a stretch of time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"

namespace Engine {

class PlayableDirector;

/// One clip within one playback.
struct Playable {
  static void Describe(Type<Playable>& type);

  Ref<PlayableDirector> director;
  double time = 0;  // Seconds since the clip's start, at most its duration.
};

struct FrameData {
  static void Describe(Type<FrameData>& type);

  float weight = 1;
  float deltaTime = 0;
};

/// What a clip does. Each playback has an instance of its own. A failure in a call is logged, and the timeline goes on.
class PlayableBehaviour : public Shared {
 public:
  static void Describe(Type<PlayableBehaviour>& type);

  virtual void OnPlayableCreate(const Playable& /*playable*/) {}
  /// In every frame that touches the clip, so at least once however short it is. `bound` is the track's object.
  virtual void ProcessFrame(const Playable& /*playable*/, const FrameData& /*frame*/, Ref<GameObject> /*bound*/) {}
  /// When the time leaves the clip, and when the timeline stops inside it. A paused timeline only holds its clips.
  virtual void OnBehaviourPause(const Playable& /*playable*/, const FrameData& /*frame*/) {}
};

enum class ClipCaps { None };

/// The content of a clip.
class PlayableAsset : public Shared {
 public:
  static void Describe(Type<PlayableAsset>& type);

  /// `owner` is the object of the director `graph`.
  virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> graph, Ref<GameObject> owner) = 0;
};

struct TimelineClip {
  static void Describe(Type<TimelineClip>& type);

  std::string displayName;
  double start = 0;
  double duration = 0;
  std::shared_ptr<PlayableAsset> asset;  // With none, the clip only marks its time.
};

/// The class of a track tells those who read the timeline what it is for; its clips do the work.
class TrackAsset : public Shared {
 public:
  static void Describe(Type<TrackAsset>& type);

  std::string name;  // What a director binds it by.
  std::vector<TimelineClip> clips;
};

class ControlTrack : public TrackAsset {};
class AudioTrack : public TrackAsset {};
class AnimationTrack : public TrackAsset {};
class SignalTrack : public TrackAsset {};

class TimelineAsset : public Asset {
 public:
  static void Describe(Type<TimelineAsset>& type);

  /// Lengthens the timeline to the end of its last clip. Throws on a missing track and a clip with no sound time.
  void OnLoaded() override;

  double duration = 0;
  std::vector<std::shared_ptr<TrackAsset>> tracks;
};

}  // namespace Engine
