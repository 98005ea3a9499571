/*
 * Registers the animation types under the names by which content and scripts know them, and ties
 * the glTF file extensions to their importer. RegisterAnimation is the one entry point, and it
 * takes the timeline types in through RegisterTimelines. The strings stand apart from the C++
 * names, so renaming a class here does not rename it for content.
 */
#include "engine/animation/register.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_clips.h"
#include "engine/assets/asset_store.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

// A base from this list comes before the types that name it as their second argument, as
// PlayableAsset does before ControlPlayableAsset. Only the base PlayableBehaviour is listed: the
// behaviours of the engine's own clips are private to timeline_clips.cpp and are reached through
// it.
void RegisterTimelines() {
  Register<Playable>("Engine.Playable");
  Register<FrameData>("Engine.FrameData");
  Register<PlayableBehaviour>("Engine.PlayableBehaviour");
  Register<PlayableAsset>("Engine.PlayableAsset");
  Register<ControlPlayableAsset, PlayableAsset>("Engine.ControlPlayableAsset");
  Register<AnimationPlayableAsset, PlayableAsset>("Engine.AnimationPlayableAsset");
  Register<AudioPlayableAsset, PlayableAsset>("Engine.AudioPlayableAsset");
  Register<SignalAsset, PlayableAsset>("Engine.SignalAsset");
  Register<TimelineClip>("Engine.TimelineClip");
  Register<TrackAsset>("Engine.TrackAsset");
  Register<ControlTrack, TrackAsset>("Engine.ControlTrack");
  Register<AudioTrack, TrackAsset>("Engine.AudioTrack");
  Register<AnimationTrack, TrackAsset>("Engine.AnimationTrack");
  Register<SignalTrack, TrackAsset>("Engine.SignalTrack");
  Register<TimelineAsset, Asset>("Engine.TimelineAsset");
  Register<PlayableDirector, Behaviour>("Engine.PlayableDirector");
  RegisterEnum<ClipCaps>("Engine.ClipCaps", {{"None", ClipCaps::None}});
  // The pairs are written by hand, so a new enumerator has no name here until it gets a pair of
  // its own.
  RegisterEnum<PlayState>(
      "Engine.PlayState",
      {{"Stopped", PlayState::Stopped}, {"Playing", PlayState::Playing}, {"Paused", PlayState::Paused}});
}

}  // namespace

void RegisterAnimation() {
  Register<AnimationClip, Asset>("Engine.AnimationClip");
  Register<Animation, Behaviour>("Engine.Animation");
  Register<AnimatorStateInfo>("Engine.AnimatorStateInfo");
  Register<StateMachineBehaviour>("Engine.StateMachineBehaviour");
  Register<AnimatorController, Asset>("Engine.AnimatorController");
  Register<Animator, Behaviour>("Engine.Animator");
  RegisterEnum<AnimatorUpdateMode>("Engine.AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                                 {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
  RegisterTimelines();

  Register<Model, Asset>("Engine.Model");
  // The text and the binary form of glTF share one importer.
  AddImporter(".glb", &Model::Import);
  AddImporter(".gltf", &Model::Import);
}

}  // namespace Engine
