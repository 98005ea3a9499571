/*
 * Ties script functions to moments in animation clips. `AddClipEvent` numbers a registration,
 * records it and puts an event on the clip; when that fires, the clip's receiver hands the number
 * to `Run`, which finds the function and calls it through Lua. One map serves the firing, by clip
 * and number, and the other serves duplicates and removal, by the registration's own values. The
 * two must change together.
 */
#include "citylife/bridges/train_mgr.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "framework/host/globals.h"

namespace Client {
namespace {

/// The names come from scripts, so they go in as values and never become code.
constexpr std::string_view kCallModule = "return function(name, method) local m = require(name) m[method](m) end";

// "Run_Start" and 3 give "Run_Start_3".
std::string EventKey(std::string_view clip, int number) { return fmt::format("{0}_{1}", clip, number); }

// The time is part of the key, so a removal must give the same time as the registration did.
std::string IndexKey(std::string_view clip, const TrainCallback& callback) {
  return Engine::Format("{0}_{1}_{2}_{3}", {clip, callback.className, callback.funcName, callback.time});
}

}  // namespace

void TrainMgr::OnCreate() {
  _animator = GetComponent<Engine::Animator>();
  if (_animator) _animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
}

// Each name must equal the one its receiver passes to `Run`, which builds the key from it again;
// otherwise the entry is not found.
TrainMgr::Receiver TrainMgr::ReceiverOf(std::string_view clipName) {
  if (clipName == "Run_Start") return &TrainMgr::runStart;
  if (clipName == "Run_Stop") return &TrainMgr::runStop;
  if (clipName == "Run_End") return &TrainMgr::runEnd;
  if (clipName == "Run1_Start") return &TrainMgr::runStart1;
  if (clipName == "Run1_Stop") return &TrainMgr::runStop1;
  if (clipName == "Run1_End") return &TrainMgr::runEnd1;
  return &TrainMgr::defaultFunc;
}

void TrainMgr::AddClipEvent(const std::string& clipName, float time, const std::string& className,
                            const std::string& funcName) {
  if (!_animator) return;
  const auto clip = _animator->FindClip(clipName);
  // Only a clip that exists uses up a number. After event 4, a known clip gets 5, while a missing
  // one is filed under 4 again.
  const int number = clip ? _intParamter + 1 : _intParamter;
  const TrainCallback callback{className, funcName, time};
  const std::string key = EventKey(clipName, number);
  const std::string index = IndexKey(clipName, callback);
  if (_eventDic.contains(key) || _indexDic.contains(index)) {
    throw Engine::Error("the clip event {} has been added already", index);
  }

  _intParamter = number;
  _eventDic.emplace(key, callback);
  _indexDic.emplace(index, key);
  if (!clip) return;
  _animator->AddClipEvent(
      clip, time, {this, [number, receiver = ReceiverOf(clipName)](TrainMgr& self) { (self.*receiver)(number); }});
}

void TrainMgr::RemoveClipEvent(const std::string& clipName, float time, const std::string& className,
                               const std::string& funcName) {
  // Only the records go. The event stays on the clip, and when it fires `Run` finds no entry and
  // returns.
  const auto entry = _indexDic.extract(IndexKey(clipName, {className, funcName, time}));
  if (entry) _eventDic.erase(entry.mapped());
}

// The counter is not reset: events left on the clips still carry old numbers, which would
// otherwise match the keys of later registrations.
void TrainMgr::RemoveAllEvent() {
  _eventDic.clear();
  _indexDic.clear();
}

void TrainMgr::Run(std::string_view clipName, int number) const {
  const auto found = _eventDic.find(EventKey(clipName, number));
  const auto lua = Framework::Globals::GetLuaEnv();
  if (found == _eventDic.end() || !lua) return;
  // A copy, because the script may remove this very entry while it runs.
  const TrainCallback callback = found->second;
  lua->DoString(kCallModule, "chunk").As<Engine::LuaFunction>().Call(callback.className, callback.funcName);
}

void TrainMgr::Describe(Engine::Type<TrainMgr>& type) {
  type.Method("AddClipEvent", &TrainMgr::AddClipEvent)
      .Method("RemoveClipEvent", &TrainMgr::RemoveClipEvent)
      .Method("RemoveAllEvent", &TrainMgr::RemoveAllEvent)
      .Method("GetAnimator", &TrainMgr::GetAnimator);
}

}  // namespace Client
