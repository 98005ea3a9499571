/*
 * Checks a timeline when it is loaded and describes the timeline types to the reflection system.
 * PlayableDirector relies on the result of the check: it clamps to each clip's duration and ends
 * the playback at the timeline's own.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/animation/playable_director.h"
#include "engine/reflect/type.h"

namespace Engine {

void TimelineAsset::OnLoaded() {
  for (const auto& track : tracks) {
    for (const TimelineClip& clip : Require(track, "a track").clips) {
      if (clip.start < 0 || clip.duration < 0) throw Error("the clip \"{}\" has a negative time", clip.displayName);
      // The stored duration is a lower bound. With 5 stored, a clip that starts at 4 and lasts 3
      // raises it to 7, so the director does not stop inside that clip; with 10 stored, it stays
      // 10 and the timeline ends in silence.
      duration = std::max(duration, clip.start + clip.duration);
    }
  }
}

void Playable::Describe(Type<Playable>& type) {
  type.Property("director", &Playable::director).Property("time", &Playable::time);
}

void FrameData::Describe(Type<FrameData>& type) {
  type.Property("weight", &FrameData::weight).Property("deltaTime", &FrameData::deltaTime);
}

void PlayableBehaviour::Describe(Type<PlayableBehaviour>& type) {
  type.Method("OnPlayableCreate", &PlayableBehaviour::OnPlayableCreate)
      .Method("ProcessFrame", &PlayableBehaviour::ProcessFrame)
      .Method("OnBehaviourPause", &PlayableBehaviour::OnBehaviourPause);
}

void PlayableAsset::Describe(Type<PlayableAsset>& type) {
  type.Method("CreatePlayable", &PlayableAsset::CreatePlayable);
}

void TimelineClip::Describe(Type<TimelineClip>& type) {
  type.Field("displayName", &TimelineClip::displayName)
      .Field("start", &TimelineClip::start)
      .Field("duration", &TimelineClip::duration)
      .Field("asset", &TimelineClip::asset);
}

// The name is read-only for scripts; the director looks up the track's binding by it each time it
// processes one of the clips.
void TrackAsset::Describe(Type<TrackAsset>& type) {
  type.Field("name", &TrackAsset::name, kReadOnlyInLua).Field("clips", &TrackAsset::clips);
}

void TimelineAsset::Describe(Type<TimelineAsset>& type) {
  type.Field("duration", &TimelineAsset::duration, kReadOnlyInLua).Field("tracks", &TimelineAsset::tracks);
}

}  // namespace Engine
