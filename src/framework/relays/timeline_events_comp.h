// Passes a timeline's signals on to the scripts.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Framework {

// Holds one script callback and turns each signal method into a call of it with two strings, the
// method's name and the signal's own text. Setting a callback replaces the one before, and
// clearing or destroying the component lets it go. The signal methods change nothing here and call
// straight through, so the scripts hear the signals in the order in which they come.
class TimelineEventsComp : public Engine::Behaviour {
 public:
  using luaTimelineCallback = Engine::Callback<void(const std::string& category, const std::string& info)>;

  static void Describe(Engine::Type<TimelineEventsComp>& type);

  void SetTimelineEventCb(luaTimelineCallback cb) { timelineEventCallback = std::move(cb); }
  void Clear() { timelineEventCallback = nullptr; }

  /// Signals call these by name, and the callback gets that name as its category.
  void PlayAnim(const std::string& animInfo) const { timelineEventCallback("PlayAnim", animInfo); }
  void PlayCameraAnim(const std::string& animInfo) const { timelineEventCallback("PlayCameraAnim", animInfo); }
  void AddFx(const std::string& fxAddInfo) const { timelineEventCallback("AddFx", fxAddInfo); }
  void RemoveFx(const std::string& fxRemoveInfo) const { timelineEventCallback("RemoveFx", fxRemoveInfo); }
  // The mask travels as text, and reading it is left to the callback.
  void SetCameraCullingMask(const std::string& cullingMaskInfo) const {
    timelineEventCallback("SetCameraCullingMask", cullingMaskInfo);
  }
  void TimelineEnd() const { timelineEventCallback("TimelineEnd", ""); }

  void OnDestroy() override { Clear(); }

 private:
  luaTimelineCallback timelineEventCallback;
};

}  // namespace Framework
