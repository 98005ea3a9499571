// The engine's core: calls from Lua, the update step, and making and destroying objects.
#include <lua.hpp>

#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "support/bench_support.h"

namespace {

using Engine::Behaviour;
using Engine::GameObject;

class Counter : public Behaviour {
 public:
  static void Describe(Engine::Type<Counter>& type) { type.Static("Half", &Half).Method("Add", &Counter::Add); }

  static double Half(double value) { return value / 2; }
  double Add(double value) { return m_total += value; }
  void Update() override { ++m_total; }

 private:
  double m_total = 0;
};

class Idle : public Behaviour {};

int HalfByHand(lua_State* L) {
  lua_pushnumber(L, luaL_checknumber(L, 1) / 2);
  return 1;
}

/// Compares a million runs of `call` with as many calls of the hand-written function.
void CompareLuaCall(benchmark::State& state, double target, std::string_view call) {
  Engine::Register<Counter, Behaviour>("Counter");
  Engine::LuaEnv& lua = Testing::Lua();
  lua_register(lua.State(), "HalfByHand", &HalfByHand);
  const auto loop = [&](std::string_view body) {
    constexpr std::string_view kLoop = R"(
      local Half, HalfByHand = Host.Counter.Half, HalfByHand
      local counter = Host.Engine.GameObject():AddComponent(typeof(Host.Counter))
      return function() for i = 1, 1000000 do {} end end)";
    return lua.DoString(fmt::format(kLoop, body)).As<Engine::Callback<void()>>();
  };
  const auto bound = loop(call);
  const auto by_hand = loop("HalfByHand(1.5)");
  Bench::Compare(
      state, target, [&] { return Bench::Seconds(bound); }, [&] { return Bench::Seconds(by_hand); });
}

void lua_static_call(benchmark::State& state) { CompareLuaCall(state, 2, "Half(1.5)"); }
BENCHMARK(lua_static_call)->Iterations(15);

void lua_method_call(benchmark::State& state) { CompareLuaCall(state, 4, "counter:Add(1.5)"); }
BENCHMARK(lua_method_call)->Iterations(15);

void component_update(benchmark::State& state) {
  std::vector<Behaviour*> updating;
  for (int i = 0; i < 50'000; ++i) {
    updating.push_back(Testing::Make<Counter>().Get());
    Testing::Make<Idle>();
  }
  Testing::Step();
  const auto plain_loop = [&] {
    for (Behaviour* behaviour : updating) behaviour->Update();
  };
  Bench::Compare(
      state, 3, [] { return Bench::Seconds([] { Testing::Step(); }); }, [&] { return Bench::Seconds(plain_loop); });
}
BENCHMARK(component_update)->Iterations(200);

double CostPerSibling(int count) {
  const auto parent = GameObject::Create("parent");
  const double seconds = Bench::Seconds([&] {
    for (int i = 0; i < count; ++i) Testing::Make<Counter>("sibling", parent->GetTransform());
    Testing::Step();
    for (Engine::Transform& child : parent->GetTransform().Children()) Engine::Destroy(child.GetGameObject());
    Testing::Step();
  });
  Engine::DestroyImmediate(parent);
  return seconds / count;
}

void destroy_growth(benchmark::State& state) {
  const auto few = [] {
    CostPerSibling(1'000);  // The allocator tidies up after the many in the first round.
    return CostPerSibling(1'000);
  };
  Bench::Compare(
      state, 3, [] { return CostPerSibling(100'000); }, few);
}
BENCHMARK(destroy_growth)->Iterations(15);

}  // namespace
