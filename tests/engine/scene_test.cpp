/*
 * Checks the order of behaviour hooks, the transform hierarchy, routines and timers, and the
 * loading of templates and scenes. Most lifecycle and loading tests make probes that append each
 * hook to one global log, step some frames, and compare the log with the exact sequence expected.
 * A probe can also carry one-shot actions, which let a test destroy, reparent or throw from inside
 * a hook. Reading the log empties it, so each comparison covers just what happened since the last
 * reading. The transform tests need no log and compare poses, counts and child orders directly.
 */
#include <gmock/gmock.h>

#include <climits>
#include <functional>

#include "engine/assets/template.h"
#include "engine/base/sanitizer.h"
#include "engine/math/curve.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/timers.h"
#include "engine/ui/rect_transform.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace Testing;

// Shared by the probes and the errands below, so entries from different objects interleave in the
// order in which they really ran.
std::vector<std::string> g_calls;

// The exchange hands the entries over and leaves an empty log behind in one step.
std::vector<std::string> TakeCalls() { return std::exchange(g_calls, {}); }

/// Records each hook as "name.hook", and then does what the test gave it for that hook.
class Probe : public Behaviour {
 public:
  // An enum and a nested struct are here to give reflection something harder than plain fields to
  // read: a list of structs that themselves hold a list of enum values.
  enum class Mode { Quiet, Loud };
  struct Spot {
    static void Describe(Type<Spot>& type) { type.Field("label", &Spot::label).Field("modes", &Spot::modes); }
    std::string label;
    std::vector<Mode> modes;
  };

  static void Describe(Type<Probe>& type) {
    type.Enum<Mode>("Mode", {{"Quiet", Mode::Quiet}, {"Loud", Mode::Loud}})
        .Nested<Spot>("Spot")
        .Field("friend", &Probe::companion)
        .Field("others", &Probe::others)
        .Field("curve", &Probe::curve)
        .Field("spots", &Probe::spots)
        .Method("Note", &Probe::Note);
  }

  // Also reachable by name through SendMessage, since Describe registers it as a method.
  void Note(const std::string& hook) {
    g_calls.push_back(Name() + "." + hook);
    // The action leaves the map before it runs, so it runs once at most, even if it throws. The
    // extracted node also keeps the callback alive on this stack frame when the action destroys
    // the probe that held it.
    if (auto action = actions.extract(hook)) action.mapped()();
  }

  std::map<std::string, Callback<void()>> actions;
  Ref<Probe> companion;
  std::vector<Ref<GameObject>> others;
  AnimationCurve curve;
  std::vector<Spot> spots;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class EarlyProbe : public Probe {
 public:
  // Hides the default order, so that this class steps ahead of plain probes even when it was made
  // after them. Creating and enabling are not affected, since they happen at once in Make.
  static constexpr int kStepOrder = -1;
};

// Has no hooks; it serves where a test needs some behaviour to exist, be found or be switched on
// and off.
class Idle : public Behaviour {};

TEST(Lifecycle, AFrameRunsItsStepsInOrder) {
  const auto a = Make<Probe>("a");
  Make<EarlyProbe>("early");
  // Start is absent here: it waits for the first frame, while create and enable run inside Make.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "early.create", "early.enable"));

  // Puts three disturbances into one update. The destruction is deferred, so a still gets its late
  // update and goes at the end of the frame; b is created and enabled at once but gets no start in
  // this frame; and the error is logged without stopping the other steps.
  a->actions["update"] = [a] {
    Destroy(a->GetGameObject());
    Make<Probe>("b");
    throw Error("failed in mid-step");
  };
  const LogCapture log;
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("early.start", "a.start", "early.update", "a.update", "b.create", "b.enable",
                                       "early.late", "a.late", "a.disable", "a.destroy"));
  EXPECT_THAT(log.Errors(), ElementsAre("failed in mid-step"));
  EXPECT_FALSE(a);
  // A reference to a destroyed object tests false but still knows its instance id, and using it
  // raises an error rather than touching freed memory.
  EXPECT_NE(a.InstanceId(), 0);
  EXPECT_THAT(ErrorOf([&] { a->Name(); }), HasSubstr("destroyed"));
}

TEST(Lifecycle, AReactivatedBehaviourKeepsItsPlace) {
  const auto a = Make<Probe>("a");
  Make<Probe>("b");
  Step();
  a->SetEnabled(false);
  // The frame in between lets the disabled state take full effect, so that a is not merely
  // switched off and on within one frame.
  Step();
  a->SetEnabled(true);
  // Drops the start, update, disable and enable entries, leaving the next frame alone in the log.
  TakeCalls();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.update", "b.update", "a.late", "b.late"));
}

TEST(Lifecycle, HooksMayDeactivateReparentAndDestroy) {
  const auto root = Make<Probe>("root");
  const auto first = Make<Probe>("first", root->GetTransform());
  const auto second = Make<Probe>("second", root->GetTransform());
  const Ref<GameObject> tree = root->GetGameObject();
  tree->SetActive(false);
  TakeCalls();

  // The children's hooks run before the root's here. Since first switches second off before its
  // turn comes, second must get no enable, and no disable either.
  first->actions["enable"] = [second] { second->GetGameObject().SetActive(false); };
  tree->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("first.enable", "root.enable"));

  // Takes second out of the tree while the tree is being destroyed, which must save it.
  root->actions["destroy"] = [second] { second->GetTransform().SetParent(nullptr); };
  // Destroys the parent from within the destruction of its child. The log must still hold one
  // disable and one destroy for each of the two, with none repeated for first.
  first->actions["destroy"] = [tree] { DestroyImmediate(tree); };
  DestroyImmediate(first->GetGameObject());
  EXPECT_THAT(TakeCalls(), ElementsAre("first.disable", "first.destroy", "root.disable", "root.destroy"));
  EXPECT_FALSE(tree);
  Step();
  // A higher count would mean that the nested destruction leaked an object, a lower one that
  // second went down with the tree.
  EXPECT_EQ(ObjectHandle::LiveCount(), 3) << "only the rescued object, its transform and its probe are left";
}

TEST(Lifecycle, ASteadyFrameAllocatesNothing) {
  struct Blinker : Behaviour {
    void Start() override {
      StartRoutine(Blink());
      // With no delay and no interval the lamp toggles again and again, so the measured frames
      // include activation changes as well as updates, moves and routine resumptions.
      InvokeRepeating({this, &Blinker::Toggle}, 0, 0);
    }
    void Update() override { GetTransform().Translate({1, 0, 0}); }
    void Toggle() { lamp->SetActive(!lamp->ActiveSelf()); }
    Routine Blink() {
      for (;;) co_await NextFrame();
    }
    Ref<GameObject> lamp;
  };
  // The lamp is assigned after Make returns, which is early enough because Start, and with it the
  // first toggle, waits for a frame.
  Make<Blinker>()->lamp = Make<Idle>()->GetGameObject();
  // The first frames may allocate while they run Start and buffers grow; only the ten after them
  // must not.
  Step(5);
  EXPECT_EQ(AllocationsIn([] { Step(10); }), 0);
}

// A frame steps behaviours in the order in which they were made, so objects made where others went must lie in that
// order too, and so must their handles, or the frame walks its crowd backwards through memory.
TEST(Lifecycle, ObjectsMadeWhereOthersWentLieInTheOrderTheyWereMade) {
  const auto addresses = [](const std::vector<Ref<Probe>>& probes) {
    std::vector<uintptr_t> at;
    for (const Ref<Probe>& probe : probes) at.push_back(reinterpret_cast<uintptr_t>(probe.Get()));
    return at;
  };
  const auto slots = [](const std::vector<Ref<Probe>>& probes) {
    std::vector<uint32_t> at;
    for (const Ref<Probe>& probe : probes) at.push_back(probe->Handle().Slot());
    return at;
  };
  std::vector<Ref<Probe>> crowd;
  for (int i = 0; i < 300; ++i) crowd.push_back(Make<Probe>("first"));
  const std::vector<uintptr_t> first = addresses(crowd);
  const std::vector<uint32_t> first_slots = slots(crowd);
  // Gone in the order made, then in reverse, and every other one: each way, the next crowd fills the places in order.
  for (const auto order : {+1, -1, 0}) {
    std::vector<Ref<Probe>> going;
    for (size_t i = 0; i < crowd.size(); ++i) {
      // Gives the even indexes first and then the odd ones: 149 gives 298, 150 gives 1 and 299
      // gives 299. This leaves gaps between the freed places until the second half goes.
      const size_t every_other = i < 150 ? 2 * i : 2 * (i - 150) + 1;
      going.push_back(crowd[order > 0 ? i : order < 0 ? crowd.size() - 1 - i : every_other]);
    }
    for (const Ref<Probe>& probe : going) DestroyImmediate(probe->GetGameObject());
    Step();
    crowd.clear();
    for (int i = 0; i < 300; ++i) crowd.push_back(Make<Probe>("again"));
    EXPECT_TRUE(std::ranges::is_sorted(slots(crowd))) << "gone in order " << order;
    // Being sorted is not enough, for fresh slots at the end would be sorted too. The bound shows
    // that the new crowd took the slots of the old one.
    EXPECT_LE(slots(crowd).back(), std::ranges::max(first_slots)) << "the slots that were left are not the ones taken";
    // A build that checks memory takes every object from the heap.
    if (kCheckedMemory) continue;
    const std::vector<uintptr_t> again = addresses(crowd);
    EXPECT_TRUE(std::ranges::is_sorted(again)) << "gone in order " << order;
    EXPECT_LE(again.back(), std::ranges::max(first)) << "the places that were left are not the ones taken";
  }
  // Throws away the hooks of all these crowds, which this test does not look at.
  TakeCalls();
}

TEST(Lifecycle, FixedStepsFollowScaledTimeWithoutPilingUp) {
  struct Body : Behaviour {
    void FixedUpdate() override { ++steps; }
    int steps = 0;
  };
  const auto body = Make<Body>();
  StepSeconds(1);
  // One second holds 50 fixed steps at the default interval of 0.02 seconds; the tolerance allows
  // for a step that falls just on either side of the end.
  EXPECT_NEAR(body->steps, 50, 1);

  Time::SetFixedDelta(0.001f);
  // A frame of 1/60 second now stands for about 1.67 scaled seconds, or some 1667 steps of a
  // millisecond, far beyond what one frame may run.
  Time::SetScale(100);
  body->steps = 0;
  Step(2);
  EXPECT_LE(body->steps, 2 * 336) << "a frame holds no more steps than a third of a second";
  // Holding back steps must not let the fixed clock drift away from the scaled one, so the two
  // stay within about a third of a second.
  EXPECT_NEAR(Time::FixedNow(), Time::Now(), 0.34);
}

TEST(Transform, KeepsWorldPosesThroughTheHierarchy) {
  Transform& parent = GameObject::Create("parent")->GetTransform();
  Transform& child = GameObject::Create("child", parent)->GetTransform();
  child.SetLocalPosition({0, 0, 1});
  const uint32_t version = child.PoseVersion();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  EXPECT_NE(child.PoseVersion(), version);
  // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
  // moved by 10, which gives (12, 0, 0).
  EXPECT_TRUE(Near(child.LocalToWorld().Translation(), {12, 0, 0}));

  // Leaving the parent keeps the world pose, so what was inherited now shows up in the local
  // position and scale.
  child.SetParent(nullptr);
  EXPECT_TRUE(Near(child.LocalPosition(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));
  // A zero vector has no direction, so the call must leave the rotation as it was.
  child.SetForward({});
  EXPECT_TRUE(Near(child.Forward(), {1, 0, 0}));

  // Keeping the world pose under a parent of zero scale would mean dividing by zero; the local
  // values may be anything finite, but not infinite or NaN.
  parent.SetLocalScale({});
  child.SetParent(parent);
  EXPECT_TRUE(IsFinite(child.LocalPosition()) && IsFinite(child.LocalScale()));
  EXPECT_THAT(ErrorOf([&] { parent.SetParent(child); }), HasSubstr("child of itself"));
  // Each object becomes the parent of the next, so the chain grows until the limit on depth raises
  // an error.
  EXPECT_THAT(LuaError("local t; for i = 1, 999 do t = Host.Engine.GameObject('deep', t).transform end"),
              HasSubstr("nested"));
}

// The world rotation is kept apart from the rest of the pose, so each way of turning a branch must reach it, and it
// must be exactly the product of the local rotations from the root down.
TEST(Transform, AWorldRotationFollowsEveryTurnAbove) {
  Transform& top = GameObject::Create("top")->GetTransform();
  Transform& middle = GameObject::Create("middle", top)->GetTransform();
  Transform& leaf = GameObject::Create("leaf", middle)->GetTransform();
  // This one is a Ref, unlike the others, because its transform is replaced further down.
  Ref<Transform> other = GameObject::Create("other")->GetTransform();
  const auto expect_turned = [&](Vector3 degrees) {
    std::vector<Quaternion> locals;
    // Collects the local rotations with the root first. The product is then taken from left to
    // right, because floating-point products depend on how they are grouped and the comparison
    // below is exact.
    for (Ref<Transform> at = leaf; at; at = at->Parent()) locals.insert(locals.begin(), at->LocalRotation());
    Quaternion product = locals.front();
    for (size_t i = 1; i < locals.size(); ++i) product = product * locals[i];
    EXPECT_EQ(leaf.Rotation(), product);
    EXPECT_TRUE(Near(leaf.EulerAngles(), degrees));
  };
  expect_turned({});
  top.SetPosition({5, 0, 0});
  expect_turned({});
  top.SetEulerAngles({0, 90, 0});
  expect_turned({0, 90, 0});
  middle.Rotate({0, 30, 0});
  expect_turned({0, 120, 0});
  other->SetEulerAngles({0, 10, 0});
  // With false the local rotation stays and the world rotation changes: 10 from the new parent
  // plus the middle's own 30 makes 40.
  middle.SetParent(other, false);
  expect_turned({0, 40, 0});
  // A RectTransform takes the place of the plain transform, and the branch below must follow the
  // new one: 20 + 30 = 50.
  other = other->GetGameObject().AddComponent<RectTransform>();
  other->SetLocalEulerAngles({0, 20, 0});
  expect_turned({0, 50, 0});
  leaf.SetRotation(Quaternion::Euler({45, 0, 0}));
  // The leaf was set in world space while its parents stood at 50 degrees. Taking away 20 of them
  // leaves it at -20, which reads as 340, with its own pitch of 45 intact.
  other->SetEulerAngles({});
  expect_turned({45, 340, 0});

  const Ref<GameObject> copy = Instantiate(top.GetGameObject(), other);
  EXPECT_TRUE(Near(copy->GetTransform().EulerAngles(), {0, 90, 0}));
}

// A cache of a world rotation trusts the root's count, so every turn below, and a branch that leaves, must raise it.
TEST(Transform, CountsTheTurnsUnderEachTransform) {
  Transform& top = GameObject::Create("top")->GetTransform();
  Transform& middle = GameObject::Create("middle", top)->GetTransform();
  Transform& leaf = GameObject::Create("leaf", middle)->GetTransform();
  Transform& other = GameObject::Create("other")->GetTransform();
  const std::vector<Transform*> all{&top, &middle, &leaf, &other};
  // Runs the change and returns the names of the transforms whose count differs afterwards, in the
  // order of the list above.
  const auto counted = [&](const std::function<void()>& act) {
    std::vector<uint32_t> before;
    for (const Transform* each : all) before.push_back(each->SubtreeTurns());
    act();
    std::string raised;
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i]->SubtreeTurns() != before[i]) raised += all[i]->Name() + " ";
    }
    return raised;
  };
  EXPECT_EQ(counted([&] { leaf.SetLocalEulerAngles({0, 10, 0}); }), "top middle leaf ");
  // Moves and scales leave every count alone, so they do not invalidate a cached rotation.
  EXPECT_EQ(counted([&] {
              top.SetPosition({1, 2, 3});
              leaf.SetLocalScale({2, 2, 2});
            }),
            "");
  // The old root, the new root and the moved transform count the change. The leaf does not, since
  // a count covers what lies at or below a transform and not what lies above it.
  EXPECT_EQ(counted([&] { middle.SetParent(other); }), "top middle other ");
  EXPECT_EQ(counted([&] { other.Rotate({0, 5, 0}); }), "other ");
  // The top stays out this time, for the middle left it two steps ago.
  EXPECT_EQ(counted([&] { leaf.SetParent(nullptr); }), "middle leaf other ");
}

TEST(Transform, OrdersAndFindsChildren) {
  Transform& root = GameObject::Create("root")->GetTransform();
  for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, root);
  // Moving d to index 1 gives a, d, b, c, so the next line destroys b and leaves a, d, c. The loop
  // reads them from the back.
  root.GetChild(3).SetSiblingIndex(1);
  DestroyImmediate(root.GetChild(2).GetGameObject());
  std::string order;
  for (int i = root.ChildCount(); i-- > 0;) order += root.GetChild(i).Name();
  EXPECT_EQ(order, "cda");

  const auto leaf = Make<Idle>("leaf", root.Find("d"));
  EXPECT_EQ(GameObject::Find("d/leaf").Get(), &leaf->GetGameObject());
  // A leading slash ties the path to a root object, and d is not one. Without it the path may
  // begin at any depth.
  EXPECT_FALSE(GameObject::Find("/d/leaf"));
  leaf->GetGameObject().SetActive(false);
  EXPECT_FALSE(GameObject::Find("leaf"));
  // The inactive leaf is the one behaviour below the root, so the two searches differ in just this
  // respect.
  EXPECT_FALSE(root.GetComponent<Behaviour>(Search::ActiveChildren));
  EXPECT_EQ(root.GetComponent<Behaviour>(Search::AllChildren), leaf);
}

TEST(GameObject, TagsFollowCopiesAndGoWithTheirObjects) {
  const Ref<GameObject> post = GameObject::Create("post");
  EXPECT_EQ(post->Tag(), "Untagged");
  post->SetTag("Beacon");
  const Ref<GameObject> copy = Instantiate(*post);
  // Retagging the original after the copy was made must not reach the copy.
  post->SetTag("Player");
  EXPECT_EQ(copy->Tag(), "Beacon");
  EXPECT_EQ(GameObject::FindWithTag("Player"), post);
  DestroyImmediate(post);
  Step();
  EXPECT_FALSE(GameObject::FindWithTag("Player"));
  EXPECT_EQ(GameObject::FindAllWithTag("Beacon"), std::vector{copy});
  // A new object in the freed place starts untagged.
  EXPECT_EQ(GameObject::Create("next")->Tag(), "Untagged");
}

/// The children's names by iteration, checked against their indexes both ways.
std::string ChildOrder(const Transform& parent) {
  std::string order;
  for (const Transform& child : parent.Children()) order += child.Name();
  std::string backwards;
  for (int i = parent.ChildCount(); i-- > 0;) {
    // Inserting at the front undoes the walk from the last child, so both strings match if access
    // by index agrees with iteration.
    backwards.insert(0, parent.GetChild(i).Name());
    EXPECT_EQ(parent.GetChild(i).SiblingIndex(), i);
  }
  EXPECT_EQ(backwards, order);
  return order;
}

TEST(Transform, SiblingsKeepTheirOrderThroughEveryChange) {
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& other = GameObject::Create("other")->GetTransform();
  for (const char* name : {"a", "b", "c", "d", "e"}) GameObject::Create(name, root);
  for (const char* name : {"x", "y"}) GameObject::Create(name, other);
  const auto child = [&](const char* name) { return root.Find(name); };
  // Each change starts from the order that the one before it left, so rows cannot be moved or
  // dropped alone. The lambdas look children up when they run, not when the table is built.
  // Together they move to the front, the middle and past the end, where INT_MAX is clamped, and
  // remove the first, a middle and the last child.
  struct Step {
    std::function<void()> change;
    std::string root, other;
  };
  const Step steps[] = {
      {[&] { child("e")->SetSiblingIndex(0); }, "eabcd", "xy"},
      {[&] { child("e")->SetSiblingIndex(INT_MAX); }, "abcde", "xy"},
      {[&] { child("a")->SetSiblingIndex(2); }, "bcade", "xy"},
      {[&] { DestroyImmediate(root.GetChild(0).GetGameObject()); }, "cade", "xy"},
      {[&] { DestroyImmediate(root.GetChild(3).GetGameObject()); }, "cad", "xy"},
      {[&] { other.GetChild(1).SetParent(root); }, "cady", "x"},
      {[&] { root.GetChild(1).SetParent(other); }, "cdy", "xa"},
      {[&] { child("y")->SetSiblingIndex(0); }, "ycd", "xa"},
      {[&] { DestroyImmediate(root.GetChild(1).GetGameObject()); }, "yd", "xa"},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(ChildOrder(root), step.root);
    EXPECT_EQ(ChildOrder(other), step.other);
  }
  while (root.ChildCount() > 0) DestroyImmediate(root.GetChild(root.ChildCount() - 1).GetGameObject());
  // A parent emptied from the back must hold no stale first or last child, or the next one added
  // would be linked wrongly.
  EXPECT_EQ(ChildOrder(root), "");
  GameObject::Create("z", root);
  EXPECT_EQ(ChildOrder(root), "z");
}

class Errands : public Behaviour {
 public:
  Routine Outer() {
    g_calls.emplace_back("outer");
    co_await WaitSeconds(0.1f);
    // An error thrown in the nested routine comes out of the co_await that waits for it, so it can
    // be caught like one from a plain call.
    try {
      co_await Inner();
    } catch (const Error& error) {
      g_calls.emplace_back(error.what());
    }
    co_await WaitUntil([&] { return released; });
    // The routine destroys its own owner here. Its body must be able to run on and read the name
    // until the next wait, where it ends for good.
    DestroyImmediate(GetGameObject());
    g_calls.push_back("still " + Name());
    co_await NextFrame();
    g_calls.emplace_back("never");
  }

  static Routine Inner() {
    co_await EndOfFrame();
    throw Error("inner failed");
  }

  void Ring() { ++rings; }

  bool released = false;
  int rings = 0;
};

TEST(Routines, WaitNestAndEndWithTheirOwner) {
  const auto errands = Make<Errands>("here");
  const RoutineHandle handle = errands->StartRoutine(errands->Outer());
  // Five frames of 1/60 second make 0.083 seconds, short of the 0.1 waited for; the sixth reaches
  // it. That same frame also runs the nested routine to the end of the frame, where it throws.
  Step(5);
  EXPECT_THAT(TakeCalls(), ElementsAre("outer"));
  Step(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("inner failed"));
  errands->released = true;
  Step(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("still here"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, StopOnDeactivationWhileDelayedCallsGoOn) {
  const auto errands = Make<Errands>();
  const RoutineHandle handle = errands->StartRoutine(errands->Outer());
  errands->InvokeRepeating({errands.Get(), &Errands::Ring}, 0, 0.1f);
  errands->GetGameObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  StepSeconds(0.25);
  // The calls at 0, 0.1 and 0.2 seconds fall within the quarter second, although the object is
  // inactive.
  EXPECT_EQ(errands->rings, 3);

  errands->CancelInvoke({errands.Get(), &Errands::Ring});
  // With time standing still the scaled timer cannot come due, while the unscaled one rings once
  // and brings the count to 4.
  Time::SetScale(0);
  const TimerId scaled = Timers::After(0.1, {errands.Get(), &Errands::Ring});
  Timers::After(0.1, {errands.Get(), &Errands::Ring}, Clock::Unscaled);
  StepSeconds(1);
  EXPECT_EQ(errands->rings, 4);
  EXPECT_TRUE(Timers::IsPending(scaled));
  // Destroying the component a timer is bound to cancels the timer.
  DestroyImmediate(errands);
  EXPECT_FALSE(Timers::IsPending(scaled));
}

class Templates : public testing::Test {
 protected:
  // Gives the class its full name for templates, which may also use the short form "Probe", as the
  // ones below do.
  void SetUp() override { Register<Probe, Behaviour>("Test.Probe"); }

  MemoryStore store{
      {{"Assets/Lamp.prefab", R"({"type": "Template", "components": [{"type": "Probe", "friend": "."}]})"}}};
};

TEST_F(Templates, ACopyRefersToItsOwnParts) {
  // A path is read from the root of the file that contains it. The "." in the lamp's own prefab
  // therefore means the lamp, while the "." that the tower adds to that same lamp means the tower.
  const auto tower = Spawn(R"({"type": "Template", "name": "tower", "layer": "Water", "rotation": [0, 90, 0],
    "components": [{"type": "Test.Probe", "friend": "top/lamp", "others": ["top", "Assets/Lamp.prefab"],
                    "curve": [[0, 0], [2, 10]], "spots": [{"label": "é", "modes": ["Loud", 0]}]}],
    "children": [{"name": "top", "children": [{"template": "Assets/Lamp.prefab", "name": "lamp", "active": false,
                                               "components": [{"type": "Probe", "others": ["."]}]}]}]})",
                           &store);
  // The lamp is inactive, so its probe gets no create until it is first activated.
  EXPECT_THAT(TakeCalls(), ElementsAre("tower(Clone).create", "tower(Clone).enable"));

  const auto copy = Instantiate(*tower);
  const auto probe = copy->GetComponent<Probe>();
  const auto lamp = copy->GetTransform().Find("top/lamp")->GetComponents<Probe>();
  // The tower's entry for a probe changes the one that came with the prefab and does not add a
  // second.
  ASSERT_EQ(lamp.size(), 1);
  EXPECT_EQ(probe->companion, lamp[0]);
  EXPECT_EQ(lamp[0]->companion, lamp[0]);
  EXPECT_EQ(lamp[0]->others[0], copy);
  // A reference to an asset still leads to the template itself, while paths to parts lead to the
  // parts of the copy.
  EXPECT_TRUE(probe->others[1]->IsTemplate());
  // The curve runs straight from (0, 0) to (2, 10), so at 0.5 it has risen by a quarter of 10.
  EXPECT_FLOAT_EQ(probe->curve.Evaluate(0.5f), 2.5f);
  ASSERT_EQ(probe->spots.size(), 1);
  EXPECT_EQ(probe->spots[0].label, "é");
  EXPECT_THAT(probe->spots[0].modes, ElementsAre(Probe::Mode::Loud, Probe::Mode::Quiet));
  EXPECT_EQ(copy->Layer(), 4);

  TakeCalls();
  lamp[0]->GetGameObject().SetActive(true);
  EXPECT_TRUE(lamp[0]->GetGameObject().SendMessage("Note", "called"));
  EXPECT_THAT(TakeCalls(), ElementsAre("lamp.create", "lamp.enable", "lamp.called"));
}

TEST_F(Templates, AMistakeNamesItsFileAndField) {
  const std::pair<std::string, const char*> cases[] = {
      {R"("children": [{}, {"components": [{"type": "Probe", "curve": [[0, "x"]]}]}])",
       "Assets/Bad.prefab: children[1].components[0].curve[0][1]: number expected, got string"},
      {R"("components": [{"type": "Probe", "fiend": 1}])", "components[0].fiend: Test.Probe has no such field"},
      {R"("components": [{"type": "Probe", "friend": "nobody"}])", "friend: there is no object 'nobody'"},
      {R"("components": [{"type": "Nothing"}])", "there is no class 'Nothing'"},
      {R"("components": [{"type": "Probe", "spots": [{"modes": ["Loud", "Shrill"]}]}])",
       "spots[0].modes[1]: Test.Probe.Mode has no value 'Shrill'"},
      {R"("children": [{"template": "Assets/Bad.prefab"}])", "refers to itself"},
      {R"("position": )", "parse error"},
      {R"("children": )" + std::string(100000, '['), "nested"},
  };
  for (const auto& [fields, message] : cases) {
    // The file is rewritten for each case, so a failed load must not be remembered in place of the
    // new text.
    store.files["Assets/Bad.prefab"] = R"({"type": "Template", )" + fields + "}";
    EXPECT_THAT(ErrorOf([&] { store.Load<Template>("Assets/Bad.prefab"); }), HasSubstr(message));
  }
  // None of the failed loads may leave half-built objects behind.
  EXPECT_EQ(ObjectHandle::LiveCount(), 0);
}

TEST_F(Templates, ASingleLoadSparesOnlyWhatPersists) {
  store.files["Assets/Town.scene"] = R"({"type": "Scene", "objects": [
    {"name": "a", "components": [{"type": "Probe", "friend": "b"}]}, {"name": "b", "components": [{"type": "Probe"}]}]})";
  const auto town = store.Load<SceneAsset>("Assets/Town.scene");
  const auto keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  const auto lent = GameObject::Create("lent", keeper->GetTransform());
  // Only the parent made it persist; once detached, it goes with the next single load like an
  // ordinary object.
  lent->GetTransform().SetParent(nullptr);
  const auto extra = Scenes::Load(*town, LoadSceneMode::Additive);
  // All objects of a scene are created before the first is enabled, so an enable hook can count on
  // the others.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));

  Scenes::Load(*town);
  EXPECT_TRUE(keeper && !lent);
  // The single load has already removed the additive scene, so there is nothing left to unload.
  EXPECT_FALSE(Scenes::Unload(*extra));
  // These are a and b; the keeper survives outside the active scene.
  EXPECT_EQ(Scenes::Active().Roots().Count(), 2);
  EXPECT_EQ(GameObject::Find("/a")->GetComponent<Probe>()->companion->GetGameObject().GetScene(), &Scenes::Active());
}

TEST_F(Templates, ASingleLoadFreesTheOldObjectsBeforeItMakesTheNew) {
  store.files["Assets/Town.scene"] =
      R"({"type": "Scene", "objects": [{"name": "a", "components": [{"type": "Probe"}]}]})";
  const auto town = store.Load<SceneAsset>("Assets/Town.scene");
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> watched = held;
  // No hook is called "never", so this action is not run and just holds the pointer. The pointer
  // expires when the probe's memory is really released, which the destroy hook alone would not
  // show.
  GameObject::Create("old")->AddComponent<Probe>()->actions["never"] = [held = std::move(held)] {};
  TakeCalls();
  const auto when_emptied = std::make_shared<std::vector<std::string>>();
  Scenes::Emptied().Add([when_emptied, watched] {
    // Keeps the record of the first emptying, should the event fire again later.
    if (!when_emptied->empty()) return;
    *when_emptied = TakeCalls();
    when_emptied->push_back(watched.expired() ? "freed" : "held");
  });

  Scenes::Load(*town);
  EXPECT_THAT(*when_emptied, ElementsAre("old.disable", "old.destroy", "freed"));
  // The handler took the old object's entries, so whatever is left was recorded after the old
  // scene had been emptied.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable"));
}

}  // namespace
}  // namespace Engine
