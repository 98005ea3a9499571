/*
 * Drives the components that tie timelines, animators and triggers to Lua, by letting frames pass
 * and then reading what the scripts or the log have noted. The fixture's Main script defines
 * `note`, which appends to the global `calls`; Calls() joins that list and empties it, so an
 * expectation covers only what came since the one before. Add() spawns an object from JSON and
 * publishes it as the Lua global `object`, which the snippets look up. The next Add() overwrites
 * that global, so a snippet has to run before it or keep its own reference.
 */
#include "citylife/bridges/train_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/lua/lua_env.h"
#include "framework/host/globals.h"
#include "support/content_support.h"

namespace CityLife {
namespace {

using namespace Engine;
using namespace Testing;

class Bridges : public testing::Test {
 protected:
  Bridges() {
    // The two modules are put straight into package.loaded, so requiring them needs no file. They
    // share one Whistle that notes self.name, so a note proves that the right module was passed as
    // self. The quote in "it's" checks that a module name reaches Lua unharmed.
    UseContent({{"Assets/Script/Lua/Main.lua", R"(
        function GameInit() end  function GameStart() end  function GameTick() end  function GameDispose() end
        calls = {}
        function note(...) calls[#calls + 1] = table.concat({...}, " ") end
        ui = {OpenPanel = function(...) note("open", ...) end, ClosePanel = function(...) note("close", ...) end}
        package.loaded.Rail = {name = "rail", Whistle = function(self) note(self.name) end}
        package.loaded["it's"] = {name = "quoted", Whistle = package.loaded.Rail.Whistle})"}});
    Make<Framework::Globals>();
  }

  static LuaValue Run(const std::string& source) { return Framework::Globals::GetLuaEnv()->DoString(source); }
  /// What the scripts have heard since it was last asked.
  static std::string Calls() {
    return Run("local text = table.concat(calls, ', ') calls = {} return text").As<std::string>();
  }

  /// The global "object" is the new object.
  GameObject& Add(const std::string& json) {
    const auto object = Spawn(json, &store);
    Framework::Globals::GetLuaEnv()->Global().Set("object", object);
    return *object;
  }

  // Leaves the newest train in the Lua global `train`; an earlier one can then be reached only
  // through the reference returned here.
  GameObject& AddTrain() {
    GameObject& train = Add(R"({"type": "Template", "components": [{"type": "NativeEventsComp"}, {"type": "TrainMgr"},
        {"type": "Animator", "runtimeAnimatorController": "Assets/train.json"}]})");
    Run("train = object:GetComponent(typeof(Host.Client.TrainMgr))");
    return train;
  }

  // State names and clip names differ: clip events are registered under "Run_Start" or "Idle",
  // while Play takes "Go" or "Rest". "Go" loops every second and so repeats its events, whereas
  // "Rest" plays once. Only "Go" carries the behaviour that reports entry and exit.
  MemoryStore store{{{"Assets/train.json", R"({"type": "AnimatorController", "layers": [{"states": [
      {"name": "Go", "clip": {"name": "Run_Start", "length": 1, "loop": true}, "behaviours": [{"type": "StateBehaviorTrigger"}]},
      {"name": "Rest", "clip": {"name": "Idle", "length": 1}}]}]})"}}};
};

TEST_F(Bridges, InteractiveClipsActOncePerPlaybackAndWaitForTheScript) {
  auto& director =
      *Add(R"({"type": "Template", "components": [{"type": "PlayableDirector", "playableAsset": {"tracks": [
      {"type": "InteractiveTrack", "clips": [
        ["", 0, 0.5, {"type": "InteractiveClip", "template": {"type": "OpenUI", "param": ["Talk", "hello"]}}],
        ["", 0.5, 0.1, {"type": "InteractiveClip", "template": {"type": "Wait"}}],
        ["", 0.6, 0.1, {"type": "InteractiveClip", "template": {"type": "CloseUI", "param": ["Talk"]}}]]}]}}]})")
           .GetComponent<PlayableDirector>();
  // With steps of 0.33 the second one runs from 0.33 to 0.66 and so reaches the wait at 0.5 and
  // the closing clip at 0.6 together. The closing clip must still be held back until the script
  // resumes.
  for (const double frame : {kFrame, 0.33}) {  // The long one spans both the wait and the clip after it.
    Time::UseFixedStep(frame);
    Step(120);
    EXPECT_EQ(Calls(), "open Talk hello");
    // Calling the callback also clears it, which the assertion checks from the script's side.
    Run("Host.InteractiveBehaviour.resumeTimeLine() assert(Host.InteractiveBehaviour.resumeTimeLine == nil)");
    Step(60);
    EXPECT_EQ(Calls(), "close Talk");
    // Starts the timeline afresh for the other step length, which also shows that the clips can
    // act again in a new playback.
    director.Play();
  }
}

TEST_F(Bridges, ObjectsTakeTheFirstCueOfTheirNameOnTheirKindOfTrack) {
  const LogCapture log;
  // Gate's object must take the cue at 0.5: it is listed before the one at 0.2, and the cue at 0.1
  // is on an audio track, which is the wrong kind. Stray has no cue at all.
  const Transform& root = Add(R"({"type": "Template",
      "components": [{"type": "PlayableDirector", "playableAsset": {"tracks": [
        {"type": "AudioTrack", "clips": [["Gate", 0.1, 1], ["Horn", 0.25, 1]]},
        {"type": "ControlTrack", "clips": [["Gate", 0.5, 1], ["Gate", 0.2, 1]]}]}}],
      "children": [{"name": "Gate", "components": [{"type": "TimeLineComponent"}]},
                   {"name": "Stray", "components": [{"type": "TimeLineComponent"}]},
                   {"name": "Horn", "components": [{"type": "AudioSource"}, {"type": "TimeLineSoundCompoent"}]}]})")
                              .GetTransform();
  EXPECT_TRUE(log.Has("TimeLineComponent_Awake:Gate activeSelf:True"));
  EXPECT_TRUE(log.Has("TimeLineComponent_注册回调:Gate time:0.5"));
  // At 0.4 seconds Horn's cue at 0.25 has passed but Gate's has not, so Gate is still hidden. At
  // 0.6 it is shown, while Stray stays hidden.
  StepSeconds(0.4);
  EXPECT_EQ(log.Count("TimeLineSoundCompoent_Play:Horn"), 1);
  EXPECT_FALSE(root.Find("Gate")->GetGameObject().ActiveSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(root.Find("Gate")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(root.Find("Stray")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Bridges, TrainEventsBelongToTheirOwnTrainAndADuplicateChangesNothing) {
  // The events below have to fire although scaled time stands still.
  Time::SetScale(0);
  const GameObject& first = AddTrain();
  Run(R"(train:AddClipEvent("Run_Start", 0.25, "Rail", "Whistle"))");
  AddTrain();
  // From here `train` is the second train. Adding the same event twice raises a Lua error, hence
  // the pcall. A removal has to match the time as well: 0.4 leaves the event at 0.5 in place.
  Run(R"(train:AddClipEvent("Run_Start", 0.5, "it's", "Whistle")
         assert(not pcall(train.AddClipEvent, train, "Run_Start", 0.5, "it's", "Whistle"))
         train:RemoveClipEvent("Run_Start", 0.4, "it's", "Whistle"))");
  Step(60);
  // One note from each train; had the events landed on the clip that both share, each train would
  // have sounded both.
  EXPECT_EQ(Calls(), "rail, quoted");
  Run(R"(train:RemoveClipEvent("Run_Start", 0.5, "it's", "Whistle")
         train:AddClipEvent("Idle", 0.1, "Rail", "Whistle")
         train:GetAnimator():Play("Rest"))");
  Step(60);
  EXPECT_EQ(Calls(), "rail");
  // Only the component goes. The animator stays and its clip keeps looping, so silence proves that
  // the events were taken off.
  DestroyImmediate(first.GetComponent<Client::TrainMgr>());
  Step(60);
  EXPECT_EQ(Calls(), "") << "its events end with it";
}

TEST_F(Bridges, StatesReportTheirEntryAndExitByHash) {
  Animator& animator = *AddTrain().GetComponent<Animator>();
  // The callbacks are registered before the first step, because that step already enters "Go", the
  // first state.
  Run(R"(local relay, go = object:GetComponent(typeof(Host.NativeEventsComp)), Host.Engine.Animator.StringToHash("Go")
         relay:AddAnimatorStateEnterCb(go, function() note("enter") end)
         relay:AddAnimatorStateExitCb(go, function() note("exit") end))");
  Step();
  animator.Play("Rest");
  Step();
  EXPECT_EQ(Calls(), "enter, exit");
}

TEST_F(Bridges, ShadowAreaHandsContactsToItsCallbacks) {
  Add(R"({"type": "Template", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "ShadowAreaTrigger"}]})");
  // The stay callback removes itself while it runs, so ten frames of contact give a single "stay".
  // The script holds `area` in a local, since adding the walker replaces the global `object`.
  Run(R"(local area = object:GetComponent(typeof(Host.ShadowAreaTrigger))
         area:SetCollisionEnterCb(function(other) note("enter", other.name) end)
         area:SetCollisionStayCb(function() note("stay") area:SetCollisionStayCb(nil) end)
         area:SetCollisionLeaveCb(function() note("leave") end))");
  const GameObject& walker = Add(R"({"type": "Template", "name": "Walker",
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]})");
  Step(10);
  // Nine units away the two boxes no longer overlap, which ends the contact.
  walker.GetTransform().SetPosition({9, 0, 0});
  Step(10);
  EXPECT_EQ(Calls(), "enter Walker(Clone), stay, leave");
}

}  // namespace
}  // namespace CityLife
