// Lets scripts have a function of a module called at a set time of one of a train's six clips.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/behaviour.h"

namespace Engine {
class Animator;
}

namespace Client {

struct TrainCallback {
  std::string className;  // The module.
  std::string funcName;
  float time = 0;  // Seconds into the clip.
};

/// Its animator runs on unscaled time. Its events fire for it alone, and end with it.
class TrainMgr : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TrainMgr>& type);

  void OnCreate() override;

  /// Does nothing without an animator. A duplicate throws and changes nothing, as does a second registration in a row
  /// for a clip that the animator lacks. On any clip but the six, the function is never called.
  void AddClipEvent(const std::string& clipName, float time, const std::string& className, const std::string& funcName);
  void RemoveClipEvent(const std::string& clipName, float time, const std::string& className,
                       const std::string& funcName);
  void RemoveAllEvent();
  Engine::Ref<Engine::Animator> GetAnimator() const { return _animator; }

 private:
  using Receiver = void (TrainMgr::*)(int) const;
  static Receiver ReceiverOf(std::string_view clipName);

  // Each takes the event's number.
  void runStart(int number) const { Run("Run_Start", number); }
  void runStop(int number) const { Run("Run_Stop", number); }
  void runEnd(int number) const { Run("Run_End", number); }
  void runStart1(int number) const { Run("Run1_Start", number); }
  void runStop1(int number) const { Run("Run1_Stop", number); }
  void runEnd1(int number) const { Run("Run1_End", number); }
  void defaultFunc(int /*number*/) const {}
  void Run(std::string_view clipName, int number) const;

  Engine::Ref<Engine::Animator> _animator;
  std::unordered_map<std::string, TrainCallback> _eventDic;  // By clip and event number.
  std::unordered_map<std::string, std::string> _indexDic;    // From a registration to its key there.
  int _intParamter = 0;                                      // The last event number.
};

}  // namespace Client
