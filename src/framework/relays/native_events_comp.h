// Passes an animated object's state changes and clip events on to the scripts.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/behaviour.h"

namespace Framework {

/// An event that finds no callback is dropped.
class NativeEventsComp : public Engine::Behaviour {
 public:
  using luaSMCallback = Engine::Callback<void(int nameHash)>;
  using luaAnimationCallback =
      Engine::Callback<void(const std::string& type, const std::string& category, const std::string& info)>;

  static void Describe(Engine::Type<NativeEventsComp>& type);

  /// By the hash of the state's short name. A second callback for a state is refused, with an error in the log.
  void AddAnimatorStateEnterCb(int nameHash, luaSMCallback cb);
  void AddAnimatorStateExitCb(int nameHash, luaSMCallback cb);
  void RemoveAnimatorStateEnterCb(int nameHash) { stateEnterCbs.erase(nameHash); }
  void RemoveAnimatorStateExitCb(int nameHash) { stateExitCbs.erase(nameHash); }
  void SetAnimationEventCb(luaAnimationCallback cb) { animationEventCallback = std::move(cb); }
  void Clear();

  void OnAnimatorStateEnter(int nameHash, int layerIndex) const;
  void OnAnimatorStateExit(int nameHash, int layerIndex) const;

  /// Clips call these by name.
  void AddFx(const std::string& fxAddInfo) const { animationEventCallback("FX", "AddFx", fxAddInfo); }
  void RemoveFx(const std::string& fxRemoveInfo) const { animationEventCallback("FX", "RemoveFx", fxRemoveInfo); }
  void AddAudio(const std::string& audioInfo) const { animationEventCallback("Audio", "AddAudio", audioInfo); }
  void RemoveAudio(const std::string& audioInfo) const { animationEventCallback("Audio", "RemoveAudio", audioInfo); }

  void OnDestroy() override { Clear(); }

 private:
  std::unordered_map<int, luaSMCallback> stateEnterCbs;
  std::unordered_map<int, luaSMCallback> stateExitCbs;
  luaAnimationCallback animationEventCallback;
};

}  // namespace Framework
