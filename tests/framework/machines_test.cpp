// State machines, the event router, singletons and deferred calls.
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "framework/defer/defer.h"
#include "framework/defer/lifetime_components.h"
#include "framework/events/event_center.h"
#include "framework/fsm/scene_fsm.h"
#include "framework/singleton/scene_singleton.h"
#include "support/test_support.h"

namespace {

using Client::Base::BFSM;
using Client::Base::BHState;
using Client::Base::BState;
using Engine::Callback;
using Engine::GameObject;
using Framework::Defer;
using Testing::ErrorOf;
using testing::HasSubstr;
using Testing::Step;
using Zubo::EventSystem::EventCenter;

// Hooks and callbacks append to this one string, so it shows their order across machines, events
// and timers.
std::string g_trace;

std::string TakeTrace() { return std::exchange(g_trace, ""); }
Callback<void()> Note(char mark) {
  return [mark] { g_trace += mark; };
}
void LoadEmptyScene() { Engine::Scenes::Load(Engine::SceneAsset("Next")); }

// The letter is a template argument because machines find their states by type: each letter makes
// a state of its own. In a trace "+a" is entering, "-a" leaving, "a" a normal step and "." a
// manual one.
template <char kName>
struct Traced : BState {
  void Enter() override { g_trace += {'+', kName}; }
  void Execute() override { g_trace += kName; }
  void Exit() override { g_trace += {'-', kName}; }
  void ManualExecute() override { g_trace += '.'; }
};

// A state of the outer machine and at the same time a machine with the sub-states x and y.
struct Resting : BHState {
  void AddStates() override {
    AddState<Traced<'x'>>();
    AddState<Traced<'y'>>();
    SetInitialState<Traced<'x'>>();
  }
};

// Base is a template parameter so that the same states run in a plain BFSM and in a SceneFSM; this
// is also why the calls need this->template.
template <class Base>
struct Machine : Base {
  void AddStates() override {
    this->template AddState<Traced<'a'>>();
    this->template AddState<Resting>();
    this->template SetInitialState<Traced<'a'>>();
  }
};

TEST(StateMachine, AHierarchicalStateRestartsAtItsInitialSubState) {
  Machine<BFSM> machine;
  machine.Initialize();
  machine.ChangeState<Resting>();
  auto& resting = *machine.GetCurrentState<Resting>();
  // The sub-state's Machine is the inner machine, so this moves from x to y without the outer
  // machine leaving Resting.
  resting.CurrentState->Machine->ChangeState<Traced<'y'>>();
  machine.OnExecute();
  // Read in order: enter a; leave a and enter x through Resting; leave x and enter y; then one
  // step, which reaches y.
  EXPECT_EQ(TakeTrace(), "+a-a+x-x+yy");
  EXPECT_EQ(resting.CurrentState->SuperMachine, &machine);
  EXPECT_EQ(resting.StateName, "Resting");

  // Going back leaves y for a, and going back again returns to Resting, which begins at x although
  // y was its last sub-state. Changing to the state that is already current leaves and enters it
  // once more, hence the final "-x+x".
  machine.GoToPreviousState();
  machine.GoToPreviousState();
  machine.ChangeState<Resting>();
  EXPECT_EQ(TakeTrace(), "-y+a-a+x-x+x");
}

TEST(StateMachine, FailuresRunNoHook) {
  EXPECT_EQ(ErrorOf([] { BFSM().Initialize(); }),
            "\nBFSMInitial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
  Machine<BFSM> machine;
  machine.Initialize();
  // The lookup fails before the current state is left, so no exit hook runs and the current state
  // stays. After Initialize the previous state is the initial one as well.
  EXPECT_EQ(ErrorOf([&] { machine.ChangeState<BState>(); }),
            "\nBState could not be found in the state machineThe given key was not present in the dictionary.");
  EXPECT_EQ(machine.PreviousState, machine.CurrentState);
  EXPECT_THROW(machine.GetCurrentState<Resting>(), Engine::Error);

  // Removing the states neither leaves nor clears the current one: the step that follows still
  // executes a, and the trace has no "-a".
  machine.RemoveAllStates();
  machine.OnExecute();
  EXPECT_EQ(TakeTrace(), "+aa");
}

TEST(SceneFSM, TicksManuallyOnceItHasAPeriod) {
  const auto machine = Testing::Make<Machine<Client::SceneFSM>>();
  Step(2);
  EXPECT_EQ(TakeTrace(), "+aaa");
  machine->SetUpdateFrequency(0.5f);
  // The new period does not cut the running wait short; it applies from the next one. A further
  // tick would fall at 1.0 seconds, beyond the 0.9 that are stepped.
  machine->SetUpdateFrequency(0.25f);
  Testing::StepSeconds(0.9);
  EXPECT_EQ(std::ranges::count(TakeTrace(), '.'), 3);  // at once, after 0.5 and after 0.75 seconds
  machine->StopManualExecute();
  Testing::StepSeconds(1);
  EXPECT_EQ(std::ranges::count(TakeTrace(), '.'), 0);

  const Testing::LogCapture log;
  // A bare SceneFSM names no initial state. The failure is logged when the machine starts, but not
  // as an error.
  Testing::Make<Client::SceneFSM>();
  Step();
  EXPECT_TRUE(log.Has("\nSceneFSMInitial state not specified."));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Every city machine sets its period on entry, and so runs two manual routines; their steps change nothing visible.
struct Hurried : Traced<'h'> {
  void Enter() override { dynamic_cast<Client::SceneFSM&>(*SuperMachine).SetUpdateFrequency(0.5f); }
};
struct HurriedMachine : Client::SceneFSM {
  void AddStates() override {
    AddState<Hurried>();
    SetInitialState<Hurried>();
  }
};

TEST(SceneFSM, APeriodSetOnEntryStartsASecondTick) {
  // Each routine ticks at once and again after 0.5 seconds, so two of them give two dots in the
  // first frame and two more within the next 0.6 seconds. A single one would give one and one.
  Testing::Make<HurriedMachine>();
  Step();
  EXPECT_EQ(std::ranges::count(TakeTrace(), '.'), 2);
  Testing::StepSeconds(0.6);
  EXPECT_EQ(std::ranges::count(TakeTrace(), '.'), 2);
}

TEST(EventCenter, KeepsOneSignaturePerName) {
  const Callback<void()> plain = Note('p');
  const Callback<void(int)> counted = [](int count) { g_trace += std::to_string(count); };
  EventCenter::AddEventListener("e", plain);
  EXPECT_EQ(ErrorOf([&] { EventCenter::AddEventListener("e", counted); }),
            "Try to add not correct event e. Current type is Callback<void ()>, adding type is Callback<void (int)>.");
  EXPECT_THAT(ErrorOf([&] { EventCenter::RemoveEventListener("e", counted); }),
              HasSubstr("Remove listener e\" failed, Current type is Engine::Callback<void ()>"));
  EXPECT_EQ(ErrorOf([] { EventCenter::TriggerEvent("e", 1); }),
            "TriggerEvent e error: types of parameters are not match.");

  // Removing the last listener frees the name, so it can take a different signature afterwards.
  EventCenter::RemoveEventListener("e", plain);
  EventCenter::AddEventListener("e", counted);
  Testing::RunLua("Host.Zubo.EventSystem.EventCenter.TriggerEvent('e', 7)");
  EventCenter::Cleanup();
  // Cleanup has dropped the listener, and triggering a name without listeners does nothing, so the
  // 8 is missing from the trace.
  EventCenter::TriggerEvent("e", 8);
  EXPECT_EQ(TakeTrace(), "7");
}

TEST(EventCenter, ATriggerOutlivesFailuresAndChanges) {
  const Testing::LogCapture log;
  // A trigger works on the listeners present when it began. The first removes one count while
  // running but still calls both, giving 2; the second calls the one that is left, giving 3; the
  // third finds none. The error in the first listener stops neither the others nor later triggers,
  // and leaves one logged error per trigger.
  Testing::RunLua(R"(
    local center, calls = Host.Zubo.EventSystem.EventCenter, 0
    local function count() calls = calls + 1 end
    center.AddEventListener("e", function() center.RemoveEventListener("e", count) error "boom" end)
    center.AddEventListener("e", count)
    center.AddEventListener("e", count)
    for _, expected in ipairs { 2, 3, 3 } do center.TriggerEvent "e" assert(calls == expected) end
    assert(center.GetEventID == 0 and center.GetEventID == 1))");
  EXPECT_EQ(log.Errors().size(), 3U);

  // A native listener's exception is caught and logged too, but not as an error, so the count of
  // errors stays at 3.
  EventCenter::AddEventListener("pair", Callback<void(int, int)>([](int, int) { throw Engine::Error("quiet"); }));
  EventCenter::TriggerEvent("pair", 1, 2);
  EXPECT_TRUE(log.Has("quiet"));
  EXPECT_EQ(log.Errors().size(), 3U);
}

struct Manager : Tolvane::SceneSingleton<Manager> {
  // Init may already ask for Instance and must get this very object, so the instance has to be set
  // before Init runs.
  void Init() override { g_trace += Instance().Get() == this ? "init" : "another"; }
};
struct BattleManager : RPG::SceneSingleton<BattleManager> {};

TEST(SceneSingleton, EndsWithTheSceneUnlessAskedToStay) {
  // Registration gives the type the name under which Lua reaches it and its object is filed in the
  // scene.
  Engine::Register<Manager, Engine::Behaviour>("Test.Manager");
  const auto first = Manager::Instance();
  EXPECT_EQ(GameObject::Find("SceneSingleton/Test.Manager").Get(), &first->GetGameObject());

  const auto other = GameObject::Create();
  // A second manager is refused, and the object it was to be added to survives. Init does not run
  // for it, so the trace holds a single "init".
  EXPECT_FALSE(other->AddComponent<Manager>());
  EXPECT_TRUE(other);
  // Asking for a lasting instance does not change one that already exists: it still ends with the
  // scene loaded below.
  EXPECT_EQ(Manager::Instance(true), first);
  EXPECT_EQ(TakeTrace(), "init");

  LoadEmptyScene();
  EXPECT_FALSE(Manager::Existing());
  // Here the request creates the manager, so it stays through the next load. The battle manager
  // stays without being asked to.
  Testing::RunLua("kept = Host.Test.Manager.Instance(true)");
  const auto battle = BattleManager::Instance();
  LoadEmptyScene();
  Testing::RunLua("assert(kept == Host.Test.Manager.Instance(false))");
  EXPECT_TRUE(battle);
  EXPECT_EQ(TakeTrace(), "init");
}

TEST(Defer, CountsFramesAndSeconds) {
  // Two frames means the second step from now; zero or fewer runs the call on the spot, while zero
  // seconds still waits for the next frame.
  Defer::Frames(2, Note('2'));
  Defer::Frames(-3, Note('0'));
  Defer::Seconds(0, Note('s'));
  EXPECT_EQ(TakeTrace(), "0");
  Step();
  EXPECT_EQ(TakeTrace(), "s");
  Step();
  EXPECT_EQ(TakeTrace(), "2");

  const auto kept = Defer::SecondsWithEnd(0.5f, Note('k'));
  // Destroying the returned object cancels the call. The other one destroys itself once its call
  // has run, so kept is empty afterwards.
  Engine::Destroy(Defer::SecondsWithEnd(0.5f, Note('x')));
  Testing::StepSeconds(0.6);
  EXPECT_EQ(TakeTrace(), "k");
  EXPECT_FALSE(kept);

  // A load drops calls made with Seconds, while those made with SecondAlways go on.
  Defer::Seconds(0.5f, Note('x'));
  Defer::SecondAlways(0.5f, Note('a'));
  LoadEmptyScene();
  Testing::StepSeconds(0.6);
  EXPECT_EQ(TakeTrace(), "a");
}

TEST(Delay, HidesItsTreeOnceForAWhile) {
  const auto delay = Testing::Make<Framework::Delay>();
  const auto child = GameObject::Create("Child", delay->GetTransform());
  // The wait ends somewhere between 0.9 and 1.2 seconds. Until then parent and child are each
  // switched off themselves, so both have to be switched on again.
  Testing::StepSeconds(0.9);
  EXPECT_FALSE(delay->GetGameObject().ActiveSelf() || child->ActiveSelf());
  Testing::StepSeconds(0.3);
  EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST(ObservableTransform, TellsItsObservers) {
  // The same function is subscribed twice and so called twice for the first change; one removal
  // leaves one, which makes 2 + 1 = 3 calls. Once the object is destroyed, Position falls back to
  // zero while LocalPosition raises an error.
  Testing::RunLua(R"(
    local Engine, calls = Host.Engine, 0
    local object = Engine.GameObject("Host")
    local watched = Host.ObservableTransform(object.transform)
    local function count() calls = calls + 1 end
    watched:Subcribe(count)
    watched:Subcribe(count)
    watched.Position = Engine.Vector3(1, 2, 3)
    watched:Unsubcribe(count)
    watched.LocalPosition = Engine.Vector3(4, 0, 0)
    assert(calls == 3 and object.transform.position.x == 4)
    Engine.Object.DestroyImmediate(object)
    assert(watched.Position.x == 0 and not pcall(function() return watched.LocalPosition end)))");
}

}  // namespace
