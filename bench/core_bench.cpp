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

/// A hand-written method: its instance is a userdata whose metatable's `__index` holds the methods.
constexpr const char* kCounterByHand = "CounterByHand";

int AddByHand(lua_State* L) {
  auto& total = *static_cast<double*>(luaL_checkudata(L, 1, kCounterByHand));
  lua_pushnumber(L, total += luaL_checknumber(L, 2));
  return 1;
}

int NewCounterByHand(lua_State* L) {
  *static_cast<double*>(lua_newuserdatauv(L, sizeof(double), 0)) = 0;
  if (luaL_newmetatable(L, kCounterByHand)) {
    constexpr luaL_Reg kMethods[] = {{"Add", &AddByHand}, {}};
    luaL_newlib(L, kMethods);
    lua_setfield(L, -2, "__index");
  }
  lua_setmetatable(L, -2);
  return 1;
}

/// Compares a million runs of `call` with as many of `by_hand`, which has the hand-written `HalfByHand` and
/// `counterByHand` to call. One more run of each answers what they last did, which must agree.
void CompareLuaCall(benchmark::State& state, double target, std::string_view call, std::string_view by_hand_call) {
  Engine::Register<Counter, Behaviour>("Counter");
  Engine::LuaEnv& lua = Testing::Lua();
  lua_register(lua.State(), "HalfByHand", &HalfByHand);
  lua_register(lua.State(), "CounterByHand", &NewCounterByHand);
  const auto loop = [&](std::string_view body) {
    constexpr std::string_view kLoop = R"(
      local Half, HalfByHand = Host.Counter.Half, HalfByHand
      local counter = Host.Engine.GameObject():AddComponent(typeof(Host.Counter))
      local counterByHand = CounterByHand()
      return function()
        for i = 1, 1000000 do {0} end
        return {0}
      end)";
    return lua.DoString(fmt::format(kLoop, body)).As<Engine::Callback<double()>>();
  };
  const auto bound = loop(call);
  const auto by_hand = loop(by_hand_call);
  double bound_result = 0;
  double by_hand_result = 0;
  Bench::Compare(
      state, target, [&] { return Bench::Seconds([&] { bound_result = bound(); }); },
      [&] { return Bench::Seconds([&] { by_hand_result = by_hand(); }); });
  if (bound_result != by_hand_result) state.SkipWithError("the two sides answer differently");
}

void lua_static_call(benchmark::State& state) { CompareLuaCall(state, 1.5, "Half(1.5)", "HalfByHand(1.5)"); }
BENCHMARK(lua_static_call)->Iterations(15);

/// Against a hand-written method, which checks its instance and is found through its metatable.
void lua_method_call(benchmark::State& state) {
  CompareLuaCall(state, 1.5, "counter:Add(1.5)", "counterByHand:Add(1.5)");
}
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
