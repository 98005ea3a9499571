/*
 * Puts the relay's methods into its type description under the names that callers use. The strings
 * are separate from the C++ names, so a renamed method needs its string kept.
 */
#include "framework/relays/timeline_events_comp.h"

#include "engine/reflect/type.h"

namespace Framework {

void TimelineEventsComp::Describe(Engine::Type<TimelineEventsComp>& type) {
  using Self = TimelineEventsComp;
  type.Method("SetTimelineEventCb", &Self::SetTimelineEventCb)
      .Method("Clear", &Self::Clear)
      .Method("PlayAnim", &Self::PlayAnim, {""})
      .Method("PlayCameraAnim", &Self::PlayCameraAnim, {""})
      .Method("AddFx", &Self::AddFx, {""})
      .Method("RemoveFx", &Self::RemoveFx, {""})
      .Method("SetCameraCullingMask", &Self::SetCameraCullingMask, {""})
      .Method("TimelineEnd", &Self::TimelineEnd);
}

}  // namespace Framework
