// What the clips of the engine's own timeline tracks do.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/timeline.h"
#include "engine/reflect/argument.h"

namespace Engine {

class AnimationClip;
class AudioClip;

/// Keeps an object active during the clip, and inactive before and after. A pause leaves it as it is.
class ControlPlayableAsset : public PlayableAsset {
 public:
  static void Describe(Type<ControlPlayableAsset>& type);
  std::shared_ptr<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> graph, Ref<GameObject> owner) override;

  std::string path;  // From the director's object.
};

/// Plays a clip on the track's object, which keeps the last pose.
class AnimationPlayableAsset : public PlayableAsset {
 public:
  static void Describe(Type<AnimationPlayableAsset>& type);
  std::shared_ptr<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> graph, Ref<GameObject> owner) override;

  std::shared_ptr<AnimationClip> clip;
  float easeIn = 0;  // Seconds of blend from the pose before.
};

/// Starts the audio source of the track's object, and stops it at the clip's end.
class AudioPlayableAsset : public PlayableAsset {
 public:
  static void Describe(Type<AudioPlayableAsset>& type);
  std::shared_ptr<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> graph, Ref<GameObject> owner) override;

  std::shared_ptr<AudioClip> clip;  // With none, the source's own.
};

/// Once in a playback, calls the method of that name on the components of the track's object.
class SignalAsset : public PlayableAsset {
 public:
  static void Describe(Type<SignalAsset>& type);
  std::shared_ptr<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> graph, Ref<GameObject> owner) override;

  std::string functionName;
  Argument parameter;
};

}  // namespace Engine
