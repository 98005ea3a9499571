// The level-of-detail hub and the base of its listeners.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "framework/utils/client_utils.h"
#include "support/test_support.h"
#include "worldmap/lod/level_detail_base.h"
#include "worldmap/lod/level_detail_manager.h"

namespace WorldMap {
namespace {

using namespace Testing;

// The shared string collects names in the order of the calls, so one comparison shows both who was
// called and when.
class Listener : public LevelDetailBase {
 public:
  void UpdateLod() override { calls += Name(); }

  static inline std::string calls;
};

// With a field of view of 1, dxf can be compared directly with the thresholds in m_lod_array. The
// camera is made once and outlives the tests.
void Zoom(float dxf) {
  static const auto camera = Make<Engine::Camera>();
  camera->fieldOfView = 1;
  LodManager().UpdateLodDistance(*camera, dxf);
}

std::string CallsOfAZoom() {
  Listener::calls.clear();
  Zoom(1);
  return Listener::calls;
}

TEST(LodHub, LevelsAndChangesAreMeasuredFromTheLastFrame) {
  const auto listener = Make<Listener>();
  Zoom(5000);
  EXPECT_EQ(listener->GetCurrentLodLevel(), 0);
  EXPECT_FALSE(listener->IsLodChanged());
  // Without an array the level is 0, but with an empty one it is -1.
  listener->m_lod_array.emplace();
  EXPECT_EQ(listener->GetCurrentLodLevel(), -1);

  // A threshold belongs to the level it ends: 200 is level 0 and 200.5 is level 1. Beyond the last
  // threshold the last level stays, so 5000 gives 2.
  listener->m_lod_array = {200, 250, 2000};
  for (const auto& [dxf, level] : {std::pair{200.0f, 0}, {200.5f, 1}, {250, 1}, {5000, 2}, {1900, 2}}) {
    Zoom(dxf);
    EXPECT_EQ(listener->GetCurrentLodLevel(), level) << dxf;
  }
  Step();
  // Passing 2000 counts as a change although both sides give level 2. Going back to 1900 within
  // the same frame undoes it, since the comparison is with the distance at the frame's start.
  Zoom(2100);
  EXPECT_TRUE(listener->IsLodChanged());
  EXPECT_EQ(listener->GetPreviousLodLevel(), 2);
  Zoom(1900);
  EXPECT_FALSE(listener->IsLodChanged());
}

TEST(LodHub, ListenersComeAndGoWithThePoolTheSceneAndTheCore) {
  const auto a = Make<Listener>("a");
  const auto b = Make<Listener>("b");
  const auto c = Make<Listener>("c");
  // A listener joins with its first frame, so nobody hears this zoom.
  EXPECT_EQ(CallsOfAZoom(), "");
  Step();
  // Leaving and coming back moves a to the end, while a second OnSpawn of b neither doubles it nor
  // changes its place. An inactive object such as c is still called.
  a->OnDespawn();
  a->OnSpawn();
  b->OnSpawn();
  c->GetGameObject().SetActive(false);
  EXPECT_EQ(CallsOfAZoom(), "bca");
  Engine::DestroyImmediate(b);
  EXPECT_EQ(CallsOfAZoom(), "ca");

  Client::ClientUtils::isMapLoadComplete = true;
  c->GetGameObject().SetActive(true);
  // Once the map is loaded, activating a listener updates it at once, which adds the last c
  // without a zoom.
  EXPECT_EQ(Listener::calls, "cac");
  Client::ClientUtils::ClearCore();
  EXPECT_EQ(LodManager().GetLodDistance(), 0);
  EXPECT_EQ(CallsOfAZoom(), "");
}

// An error in a handler reaches the caller and stops the round, so count is not reached the first
// time. Adding count twice registers it once, hence the single call at the end.
TEST(LodHub, ScriptsRemoveTheirFunctionsAndHearTheirErrors) {
  RunLua(R"(
    local hub, calls = Host.Client.ClientUtils.lodManager, 0
    local function fail() error("boom") end
    local function count() calls = calls + 1 end
    hub:AddHandler(fail); hub:AddHandler(count); hub:AddHandler(count)
    assert(not pcall(hub.Dispath, hub) and calls == 0)
    hub:RemoveHandler(fail)
    hub:Dispath()
    assert(calls == 1)
  )");
}

TEST(LodHub, ListenersForgottenByTheHubLeaveTheNextOnesAlone) {
  // The plus turns each lambda into a plain function pointer, which gives both entries of the list
  // one type.
  for (void (*forget)() :
       {+[] { Client::ClientUtils::ClearCore(); }, +[] { Engine::DestroyImmediate(&LodManager()); }}) {
    const auto old = Make<Listener>("old");
    Step();
    forget();
    const auto fresh = Make<Listener>("fresh");
    Step();
    // The old listener may still believe it is a member. Its leaving must not take out the fresh
    // one, which joined after the hub had forgotten everything.
    old->OnDespawn();
    EXPECT_EQ(CallsOfAZoom(), "fresh");
    old->OnSpawn();
    EXPECT_EQ(CallsOfAZoom(), "freshold");
    Engine::DestroyImmediate(old);
    Engine::DestroyImmediate(fresh);
  }
}

TEST(LodHub, NativeListenersComeAndGoWithoutAllocating) {
  std::vector<Engine::Ref<Listener>> listeners;
  for (int i = 0; i < 64; ++i) listeners.push_back(Make<Listener>());
  const auto comeAndGo = [&] {
    for (const auto& listener : listeners) listener->OnSpawn();
    for (const auto& listener : listeners) listener->OnDespawn();
  };
  comeAndGo();  // grows the list once
  EXPECT_EQ(AllocationsIn(comeAndGo), 0);
}

/// Members 0 to 5 of the lists below are callbacks, and 6 to 11 native listeners.
constexpr int kMembers = 12;
constexpr int kFirstListener = 6;

// Its action is set from outside, so that a native listener can change the list while the list is
// calling it.
class Meddler : public LevelDetailBase {
 public:
  void UpdateLod() override { deeds(); }

  std::function<void()> deeds;
};

/// What `HandlerList` must be equal to.
struct PlainList {
  using Member = std::variant<HandlerList::Handler, LevelDetailBase*>;

  void Add(const HandlerList::Handler& handler) { Add(Member(handler)); }
  void Add(LevelDetailBase& listener) { Add(Member(&listener)); }
  void Remove(const HandlerList::Handler& handler) { std::erase(members, Member(handler)); }
  void Remove(LevelDetailBase& listener) { std::erase(members, Member(&listener)); }
  void Clear() { members.clear(); }
  // The size is read again at each step, so members added during the walk are called too. Removing
  // one at or before the current index moves the rest down, and the next member is skipped.
  void CallAll() {
    for (size_t i = 0; i < members.size(); ++i) {
      if (const auto* handler = std::get_if<HandlerList::Handler>(&members[i])) {
        (*handler)();
      } else {
        std::get<LevelDetailBase*>(members[i])->UpdateLod();
      }
    }
  }

  // A member already present keeps its place and is not added twice.
  void Add(const Member& member) {
    if (std::ranges::find(members, member) == members.end()) members.push_back(member);
  }

  std::vector<Member> members;
};

// Runs the same random script on either list and returns who was called. The draws happen inside
// the calls, so a single difference in order shifts the random numbers that follow and shows up in
// the result.
template <class List>
std::vector<int> CallsWhileMembersMeddle() {
  List list;
  std::vector<int> calls;
  std::vector<HandlerList::Handler> handlers;
  std::vector<Engine::Ref<Meddler>> listeners;
  const auto any = [] { return Engine::Random::Range(0, kMembers); };
  const auto add = [&](int i) {
    if (i < kFirstListener) return list.Add(handlers[i]);
    list.Add(*listeners[i - kFirstListener]);
  };
  const auto remove = [&](int i) {
    if (i < kFirstListener) return list.Remove(handlers[i]);
    list.Remove(*listeners[i - kFirstListener]);
  };
  for (int i = 0; i < kMembers; ++i) {
    // The index is captured by value because it changes with the loop, while the list and the
    // helpers are shared by reference.
    const auto meddle = [&, i] {
      calls.push_back(i);
      for (int deeds = Engine::Random::Range(0, 3); deeds > 0; --deeds) {
        // Out of 100 draws, 50 remove a member, 44 add one, one clears the list, one starts a
        // nested walk and 4 do nothing. Nested walks are kept rare so that the recursion dies out.
        const int deed = Engine::Random::Range(0, 100);
        if (deed < 50) remove(any());
        if (deed == 50) list.Clear();
        if (deed == 51) list.CallAll();
        if (deed > 55) add(any());
      }
    };
    if (i < kFirstListener) {
      handlers.emplace_back(meddle);
    } else {
      listeners.push_back(Make<Meddler>());
      listeners.back()->deeds = meddle;
    }
  }
  // Seeding just before the rounds gives both lists the same sequence of numbers.
  Engine::Random::Seed(7);
  for (int round = 0; round < 2000; ++round) {
    add(any());
    list.CallAll();
  }
  return calls;
}

TEST(HandlerList, BehavesAsAListWalkedByIndex) {
  const std::vector<int> calls = CallsWhileMembersMeddle<HandlerList>();
  EXPECT_EQ(calls, CallsWhileMembersMeddle<PlainList>());
  // Guards against a run in which only callbacks were called and the native listeners went
  // untested.
  EXPECT_TRUE(std::ranges::any_of(calls, [](int i) { return i >= kFirstListener; }));
}

TEST(HandlerList, SkipsAListenerDestroyedWithoutLeavingAndDropsItWithTheGaps) {
  HandlerList list;
  const auto a = Make<Listener>("a");
  const auto b = Make<Listener>("b");
  const auto c = Make<Listener>("c");
  for (const auto& listener : {a, b, c}) list.Add(*listener);
  Engine::DestroyImmediate(a);  // it leaves the hub, not this list
  Listener::calls.clear();
  list.CallAll();
  EXPECT_EQ(Listener::calls, "bc");

  list.Remove(*b);
  list.Remove(*c);
  list.Add(*b);
  // The destroyed a was never removed by hand, so a count of 1 shows that its entry went when the
  // gaps were closed.
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace WorldMap
