// The level-of-detail hub and the base of its listeners.
#include <gtest/gtest.h>

#include <algorithm>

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

class Listener : public LevelDetailBase {
 public:
  void UpdateLod() override { calls += Name(); }

  static inline std::string calls;
};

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
  listener->m_lod_array.emplace();
  EXPECT_EQ(listener->GetCurrentLodLevel(), -1);

  listener->m_lod_array = {200, 250, 2000};
  for (const auto& [dxf, level] : {std::pair{200.0f, 0}, {200.5f, 1}, {250, 1}, {5000, 2}, {1900, 2}}) {
    Zoom(dxf);
    EXPECT_EQ(listener->GetCurrentLodLevel(), level) << dxf;
  }
  Step();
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
  EXPECT_EQ(CallsOfAZoom(), "");
  Step();
  a->OnDespawn();
  a->OnSpawn();
  b->OnSpawn();
  c->GetGameObject().SetActive(false);
  EXPECT_EQ(CallsOfAZoom(), "bca");
  Engine::DestroyImmediate(b);
  EXPECT_EQ(CallsOfAZoom(), "ca");

  Client::ClientUtils::isMapLoadComplete = true;
  c->GetGameObject().SetActive(true);
  EXPECT_EQ(Listener::calls, "cac");
  Client::ClientUtils::ClearCore();
  EXPECT_EQ(LodManager().GetLodDistance(), 0);
  EXPECT_EQ(CallsOfAZoom(), "");
}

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

/// What `HandlerList` must be equal to.
struct PlainList {
  void Add(const HandlerList::Handler& handler) {
    if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
  }
  void Remove(const HandlerList::Handler& handler) { std::erase(handlers, handler); }
  void Clear() { handlers.clear(); }
  void CallAll() {
    for (size_t i = 0; i < handlers.size(); ++i) handlers[i]();
  }

  std::vector<HandlerList::Handler> handlers;
};

template <class List>
std::vector<int> CallsWhileHandlersMeddle() {
  constexpr int kHandlers = 12;
  List list;
  std::vector<int> calls;
  std::vector<HandlerList::Handler> handlers;
  const auto any = [&] { return Engine::At(handlers, Engine::Random::Range(0, kHandlers)); };
  for (int i = 0; i < kHandlers; ++i) {
    handlers.emplace_back([&, i] {
      calls.push_back(i);
      for (int deeds = Engine::Random::Range(0, 3); deeds > 0; --deeds) {
        const int deed = Engine::Random::Range(0, 100);
        if (deed < 50) list.Remove(any());
        if (deed == 50) list.Clear();
        if (deed == 51) list.CallAll();
        if (deed > 55) list.Add(any());
      }
    });
  }
  Engine::Random::Seed(7);
  for (int round = 0; round < 2000; ++round) {
    list.Add(any());
    list.CallAll();
  }
  return calls;
}

TEST(HandlerList, BehavesAsAListWalkedByIndex) {
  EXPECT_EQ(CallsWhileHandlersMeddle<HandlerList>(), CallsWhileHandlersMeddle<PlainList>());
}

}  // namespace
}  // namespace WorldMap
