/*
 * Plays small clips, controllers and a timeline from an in-memory store on spawned objects, then
 * checks the pose of a child and the order of what was heard. The fixture builds each object from
 * JSON with a listener beside the component under test. Clip events, state callbacks and the
 * director's end all append to one list, so their order across sources can be compared at once.
 * Time passes only through the step calls, and the numbers assume sixty steps a second.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/reflect/type.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using namespace Testing;
using Notes = std::vector<std::string>;

// One list for all sources: the Ear, the StateEar and the callback on the director write here, so
// a test can check who spoke before whom.
Notes heard;

class Ear : public Behaviour {
 public:
  // Clip and signal events find their receiver by the name "Hear", so this string must match the
  // one in the JSON of the store.
  static void Describe(Type<Ear>& type) {
    type.Method("Hear", [](Ear&, const std::string& text) { heard.push_back(text); });
  }
};

class StateEar : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override { Note("+", state); }
  void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { Note("-", state); }

 private:
  // Only "rest" is told apart; a state of any other name is noted as "slide".
  static void Note(const std::string& sign, const AnimatorStateInfo& state) {
    heard.push_back(sign + (state.IsName("rest") ? "rest" : "slide"));
  }
};

// Registration comes before any spawning because the templates and the controller name both types
// in their JSON.
class Animations : public testing::Test {
 protected:
  Animations() {
    Register<Ear, Behaviour>("Ear");
    Register<StateEar, StateMachineBehaviour>("StateEar");
  }

  /// An object with that component, an ear, and the child "Arm".
  template <class T>
  T& Make(const std::string& component) {
    // The ear is listed on the same object as the component, which is where the clips' "Hear"
    // events are to arrive.
    const auto object = Spawn(
        R"({"type": "Template", "children": [{"name": "Arm"}], "components": [{"type": "Ear"}, )" + component + "]}",
        &store);
    // Each call points arm at the child of the newest object. A test that makes two objects must
    // save the first arm before the second call.
    arm = object->GetTransform().Find("Arm");
    return *object->GetComponent<T>();
  }

  Animator& MakeAnimator() {
    return Make<Animator>(R"({"type": "Animator", "runtimeAnimatorController": "Assets/a.json"})");
  }
  Animation& MakePlayer() {
    return Make<Animation>(R"({"type": "Animation", "clips": ["Assets/slide.json", "Assets/spin.json"]})");
  }

  Ref<Transform> arm;
  // The data holds edge cases on purpose of the tests: the slide clip has a channel for a child
  // "Gone" that no object has, and lists its event at 1 before its event at 0. Neither may upset
  // playback, and events must still arrive in order of time.
  MemoryStore store{{
      {"Assets/slide.json", R"({"type": "AnimationClip",
         "channels": [{"path": "Arm", "keys": [[0, [0, 0, 0]], [1, [6, 0, 0]]]}, {"path": "Gone", "keys": [[0, [1, 1, 1]]]}],
         "events": [[1, "Hear", "end"], [0, "Hear", "start"]]})"},
      {"Assets/spin.json", R"({"type": "AnimationClip", "loop": true, "events": [[0.25, "Hear", "tick"]],
         "channels": [{"path": "Arm", "property": "Euler", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]}]})"},
      {"Assets/high.json", R"({"type": "AnimationClip", "channels": [{"path": "Arm", "keys": [[0, [0, 4, 0]]]}]})"},
      {"Assets/a.json", R"({"type": "AnimatorController",
         "parameters": [{"name": "go", "kind": "Trigger"}, {"name": "level", "kind": "Int", "value": 1}],
         "layers": [{
           "states": [
             {"name": "rest", "behaviours": [{"type": "StateEar"}], "transitions": [
               {"to": "slide", "conditions": [["go"], ["level", "Greater", 1]]}]},
             {"name": "slide", "clip": "Assets/slide.json", "speed": 2, "behaviours": [{"type": "StateEar"}],
              "transitions": [{"to": "rest", "exitTime": 1}]},
             {"name": "high", "clip": "Assets/high.json"},
             {"name": "spin", "clip": "Assets/spin.json"}],
           "anyState": [{"to": "high", "duration": 0.5, "conditions": [["level", "Equals", 9]]}]}]})"},
      {"Assets/scene.json", R"({"type": "TimelineAsset", "tracks": [
         {"type": "AnimationTrack", "name": "Actor", "clips": [
           {"start": 0.5, "duration": 1, "asset": {"type": "AnimationPlayableAsset", "clip": "Assets/slide.json"}}]},
         {"type": "ControlTrack", "clips": [
           {"start": 0.25, "duration": 0.5, "asset": {"type": "ControlPlayableAsset", "path": "Arm"}}]},
         {"type": "SignalTrack", "clips": [
           {"start": 0.301, "asset": {"type": "SignalAsset", "functionName": "Hear", "parameter": "signal"}}]}]})"},
  }};
};

// The second Play comes half way and must not restart the clip: 30 steps of a one-second slide to
// 6 give 3, and 60 more run past the end, where the pose stays at 6. A restart would also send
// "start" twice.
TEST_F(Animations, PlayerHoldsTheLastPoseAndSendsEachEventOnce) {
  Animation& player = MakePlayer();
  ASSERT_TRUE(player.Play("slide"));
  Step(30);
  player.Play("slide");
  EXPECT_TRUE(Near(arm->LocalPosition(), {3, 0, 0}));
  Step(60);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(Near(arm->LocalPosition(), {6, 0, 0}));
  EXPECT_EQ(heard, (Notes{"start", "end"}));

  // Sample poses the object at the set time without a step: a quarter of the way to 6 is 1.5.
  player.SetTime(0.25);
  player.Sample();
  EXPECT_TRUE(Near(arm->LocalPosition(), {1.5f, 0, 0}));
  EXPECT_FALSE(player.Play("nothing"));
}

// 165 steps are 2.75 seconds, so the looping clip passes its event at 0.25, 1.25 and 2.25, three
// times, and stands at 0.75 * 360 = 270 degrees.
TEST_F(Animations, PlayerLoopsPausesWhenDisabledAndStopsWhenDeactivated) {
  Animation& player = MakePlayer();
  player.Play("spin");
  Step(165);
  EXPECT_EQ(heard.size(), 3);
  // Ten steps would turn the arm by another 60 degrees if the disabled player kept running.
  // Disabling only pauses, so the clip still counts as playing afterwards, while deactivating the
  // object ends it.
  player.SetEnabled(false);
  Step(10);
  EXPECT_NEAR(arm->LocalEulerAngles().y, 270, 0.1);
  player.SetEnabled(true);
  EXPECT_TRUE(player.IsPlaying("spin"));
  player.GetGameObject().SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
}

// With level at 1 the condition "Greater 1" fails, so the trigger has to stay set through the
// first five steps. It is spent only once the transition is really taken.
TEST_F(Animations, TransitionNeedsAllConditionsSpendsItsTriggerAndTellsTheBehaviours) {
  Animator& animator = MakeAnimator();
  animator.SetTrigger("go");
  Step(5);
  EXPECT_TRUE(animator.GetBool("go"));
  animator.SetInteger("level", 2);
  // The slide runs at speed 2, so 15 steps cover half of the clip and give 3.
  Step(15);
  EXPECT_FALSE(animator.GetBool("go"));
  EXPECT_TRUE(Near(arm->LocalPosition(), {3, 0, 0}));
  // The clip ends within these steps and exitTime 1 leads back to rest. Its "end" event must come
  // before the exit is told, and the spent trigger keeps rest from leaving again.
  Step(30);
  EXPECT_EQ(heard, (Notes{"+rest", "-rest", "+slide", "start", "end", "-slide", "+rest"}));
}

TEST_F(Animations, AnyStateFadesFromThePresentPoseAndRebindStartsOver) {
  Animator& animator = MakeAnimator();
  arm->SetLocalPosition({2, 0, 0});
  Step();
  animator.SetInteger("level", 9);
  Step(15);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(Near(arm->LocalPosition(), {1, 2, 0}));
  // The measured steps include the end of the fade, so neither fading nor settling in the new
  // state may allocate.
  EXPECT_EQ(AllocationsIn([] { Step(30); }), 0);
  EXPECT_TRUE(Near(arm->LocalPosition(), {0, 4, 0}));

  // Rebind restores the default of each parameter, here 1, and returns the layer to its first
  // state.
  animator.Rebind();
  EXPECT_EQ(animator.GetInteger("level"), 1);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("rest"));
}

TEST_F(Animations, AnAddedEventFiresForItsOwnAnimatorAndMayTakeTheControllerAway) {
  Animator& other = MakeAnimator();
  Animator& animator = MakeAnimator();
  int calls = 0;
  // The callback drops the controller while the animator is still working through that
  // controller's clip, so the animator must survive losing it mid-update.
  animator.AddClipEvent(animator.FindClip("spin"), 0.5f, [&] {
    ++calls;
    animator.SetController(nullptr);
  });
  // Both animators play the same clip and the other one passes 0.5 as well during the 100 steps. A
  // count of 1 shows that the event belongs to the animator it was added to.
  other.Play("spin");
  animator.Play("spin", 0, 0.4f);
  Step(100);
  EXPECT_EQ(calls, 1);
  // With no controller there is no current state, and the state info reports a hash of 0.
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(Animations, MistakesInContentNameWhatIsWrong) {
  // In turn: a transition to a state that does not exist, a layer without states, and a channel
  // whose keys run backwards in time.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"type": "AnimatorController", "layers": [{"states": [{"transitions": [{"to": "moon"}]}]}]})", "moon"},
      {R"({"type": "AnimatorController", "layers": [{"name": "arms"}]})", "arms"},
      {R"({"type": "AnimationClip", "channels": [{"path": "Leg", "keys": [[1, [0]], [0, [0]]]}]})", "Leg"}};
  for (const auto& [json, name] : cases) {
    store.files["Assets/" + name] = json;
    const std::string error = ErrorOf([&] { store.Load<Asset>("Assets/" + name); });
    // The quotes are part of the search. The asset's path ends in the same name, so without them
    // an error that gave only the path would pass.
    EXPECT_NE(error.find('"' + name + '"'), std::string::npos) << error;
  }
}

TEST_F(Animations, TimelineDrivesItsTracksHoldsInAPauseAndReportsItsEnd) {
  const Animation& actor = MakePlayer();
  // Saved because making the director moves arm on to the director's own child. From here on, arm
  // is what the control track switches and actors_arm is what the animation track moves.
  const auto actors_arm = arm;
  auto& director = Make<PlayableDirector>(R"({"type": "PlayableDirector", "playableAsset": "Assets/scene.json"})");
  director.SetBinding("Actor", actor.GetGameObject());
  director.stopped.Add([](Ref<PlayableDirector>) { heard.push_back("stopped"); });
  EXPECT_FALSE(arm->GetGameObject().ActiveSelf());

  // 40 steps are 0.667 seconds: the signal at 0.301 has passed, the control clip from 0.25 to 0.75
  // is active, and the slide that began at 0.5 has come to 0.167 * 6 = 1. The pause must hold all
  // of this for 100 steps.
  Step(40);
  director.Pause();
  Step(100);
  EXPECT_TRUE(arm->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Near(actors_arm->LocalPosition(), {1, 0, 0}));
  director.Resume();
  Step(100);
  EXPECT_FALSE(arm->GetGameObject().ActiveSelf());
  // The director's own arm never moved, since the track's motion went to the bound actor alone.
  EXPECT_EQ(arm->LocalPosition(), Vector3{});
  EXPECT_EQ(heard, (Notes{"signal", "start", "end", "stopped"}));
}

}  // namespace
}  // namespace Engine
