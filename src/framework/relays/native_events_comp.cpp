/*
 * Passes animator state changes on to callbacks that are looked up by the hash of a state's name.
 * A callback is first added under its hash; a later report to OnAnimatorStateEnter or
 * OnAnimatorStateExit then runs the matching one with that hash. Entering and leaving use separate
 * tables, so one hash can have a callback in both.
 */
#include "framework/relays/native_events_comp.h"

#include "engine/reflect/type.h"

namespace Framework {

void NativeEventsComp::Describe(Engine::Type<NativeEventsComp>& type) {
  using Self = NativeEventsComp;
  type.Method("AddAnimatorStateEnterCb", &Self::AddAnimatorStateEnterCb)
      .Method("AddAnimatorStateExitCb", &Self::AddAnimatorStateExitCb)
      .Method("RemoveAnimatorStateEnterCb", &Self::RemoveAnimatorStateEnterCb)
      .Method("RemoveAnimatorStateExitCb", &Self::RemoveAnimatorStateExitCb)
      .Method("SetAnimationEventCb", &Self::SetAnimationEventCb)
      .Method("Clear", &Self::Clear)
      .Method("OnAnimatorStateEnter", &Self::OnAnimatorStateEnter)
      .Method("OnAnimatorStateExit", &Self::OnAnimatorStateExit)
      .Method("AddFx", &Self::AddFx, {""})
      .Method("RemoveFx", &Self::RemoveFx, {""})
      .Method("AddAudio", &Self::AddAudio, {""})
      .Method("RemoveAudio", &Self::RemoveAudio, {""});
}

void NativeEventsComp::AddAnimatorStateEnterCb(int nameHash, luaSMCallback cb) {
  // The first callback for a hash stays; a second one is logged and dropped.
  if (stateEnterCbs.try_emplace(nameHash, std::move(cb)).second) return;
  Engine::Log::Error("Repeated Add Animator State Enter Callback {}", nameHash);
}

void NativeEventsComp::AddAnimatorStateExitCb(int nameHash, luaSMCallback cb) {
  if (stateExitCbs.try_emplace(nameHash, std::move(cb)).second) return;
  Engine::Log::Error("Repeated Add Animator State Exit Callback{}", nameHash);
}

// Forgets the animation event callback as well, and lets each hash be added anew.
void NativeEventsComp::Clear() {
  animationEventCallback = nullptr;
  stateEnterCbs.clear();
  stateExitCbs.clear();
}

void NativeEventsComp::OnAnimatorStateEnter(int nameHash, int /*layerIndex*/) const {
  // A hash without a callback is ignored. The layer plays no part, so equal hashes on two layers
  // reach the same callback.
  if (const auto found = stateEnterCbs.find(nameHash); found != stateEnterCbs.end()) found->second(nameHash);
}

void NativeEventsComp::OnAnimatorStateExit(int nameHash, int /*layerIndex*/) const {
  if (const auto found = stateExitCbs.find(nameHash); found != stateExitCbs.end()) found->second(nameHash);
}

}  // namespace Framework
