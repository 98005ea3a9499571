/*
 * Schedules a delayed call for the moment when a clip named after the object starts. Each
 * `OnCreate` passes `AwaitCue` the class of track it listens to, and `InvokeCall` later shows the
 * object or plays its sound.
 */
#include "citylife/bridges/time_line_component.h"

#include <algorithm>

#include "engine/animation/playable_director.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"

namespace CityLife {

namespace Log = Engine::Log;

void TimeLineCue::Trace(std::string_view step) const {
  Log::Info("{}_{}:{} activeSelf:{}", GetType().Name(), step, Name(), Engine::ToText(GetGameObject().ActiveSelf()));
}

void TimeLineCue::AwaitCue(const Engine::TypeInfo& track_class) {
  const auto director = GetComponent<Engine::PlayableDirector>(Engine::Search::Parents);
  if (!director || !director->playableAsset) return;
  for (const auto& track : director->playableAsset->tracks) {
    const auto cue = std::ranges::find(track->clips, Name(), &Engine::TimelineClip::displayName);
    // Both must fit: a clip of the right name on another class of track is passed over, and the
    // search goes on.
    if (!track_class.Holds(*track) || cue == track->clips.end()) continue;
    const auto start = static_cast<float>(cue->start);
    Log::Info("{}_注册回调:{} time:{}", GetType().Name(), Name(), Engine::ToText(start));
    // Returning here keeps it to one call for each component. A clip that starts at 2.5 leads to a
    // call 2.5 seconds from now.
    return Invoke({this, &TimeLineCue::InvokeCall}, start);
  }
}

void TimeLineComponent::OnCreate() {
  Trace("Awake");
  // The object is inactive while it waits, so this relies on `Invoke` firing for inactive objects
  // too.
  GetGameObject().SetActive(false);
  AwaitCue(Engine::TypeOf<Engine::ControlTrack>());
}

void TimeLineComponent::InvokeCall() {
  Log::Info("TimeLineComponent_回调:{0}", Name());
  GetGameObject().SetActive(true);
}

void TimeLineSoundCompoent::OnCreate() {
  Trace("Awake");
  audio = GetComponent<Engine::AudioSource>();
  if (!audio) return;
  Trace("InvokeHandler");
  AwaitCue(Engine::TypeOf<Engine::AudioTrack>());
}

void TimeLineSoundCompoent::InvokeCall() {
  Log::Info("TimeLineSoundCompoent_回调:{0}", Name());
  // Checked again, since the source may have gone during the wait.
  if (!audio) return;
  Log::Info("TimeLineSoundCompoent_Play:{0}", Name());
  audio->Play();
}

}  // namespace CityLife
