// What the Lua host adds to a frame.
#include <lua.hpp>

#include "engine/lua/lua_env.h"
#include "framework/host/globals.h"
#include "support/bench_support.h"
#include "support/content_support.h"

namespace {

constexpr int kCalls = 100000;

/// The host's per-frame step with an empty "GameTick", against a bare protected call of that function.
void lua_tick(benchmark::State& state) {
  Testing::UseContent(
      {{"Assets/Script/Lua/Main.lua", "function GameInit() end function GameTick() end function GameDispose() end"}});
  Engine::Behaviour& host = *Testing::Make<Framework::Globals>()->GetLuaManager();
  lua_State* lua = Framework::Globals::GetLuaEnv()->State();
  lua_getglobal(lua, "GameTick");
  const int tick = luaL_ref(lua, LUA_REGISTRYINDEX);

  const auto step = [&] {
    for (int i = 0; i < kCalls; ++i) host.Update();
  };
  const auto call = [&] {
    for (int i = 0; i < kCalls; ++i) {
      lua_rawgeti(lua, LUA_REGISTRYINDEX, tick);
      benchmark::DoNotOptimize(lua_pcall(lua, 0, 0, 0));
    }
  };
  Bench::Compare(
      state, 3, [&] { return Bench::Seconds(step) / kCalls; }, [&] { return Bench::Seconds(call) / kCalls; });
}
BENCHMARK(lua_tick)->Iterations(30);

}  // namespace
