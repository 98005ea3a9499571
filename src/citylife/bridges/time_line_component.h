// Objects that take their cue from the timeline above them: one appears, the other sounds.
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace Engine {
class AudioSource;
}

namespace CityLife {

/// Its cue is the first clip that bears its object's name. The wait for it counts from the component's creation on
/// scaled time, whatever the timeline does meanwhile.
class TimeLineCue : public Engine::Behaviour {
 public:
  void OnEnable() override { Trace("OnEnable"); }

 protected:
  /// Schedules `InvokeCall`, if the nearest timeline has the cue on a track of that class.
  void AwaitCue(const Engine::TypeInfo& track_class);
  virtual void InvokeCall() = 0;
  void Trace(std::string_view step) const;
};

/// Hides its object until its clip on a control track; with no such clip, for good.
class TimeLineComponent : public TimeLineCue {
 public:
  void OnCreate() override;

 protected:
  void InvokeCall() override;
};

/// Plays its object's audio source at its clip on an audio track.
class TimeLineSoundCompoent : public TimeLineCue {
 public:
  void OnCreate() override;

 protected:
  void InvokeCall() override;

 private:
  Engine::Ref<Engine::AudioSource> audio;
};

}  // namespace CityLife
