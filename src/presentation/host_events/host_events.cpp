/*
 * Passes an event type and a native callback to one of two functions in the scripts' `game` table.
 * Each function is looked up by name on first use and then reused.
 */
#include "presentation/host_events/host_events.h"

#include "engine/base/lasting.h"
#include "engine/lua/lua_env.h"
#include "framework/host/globals.h"

namespace Presentation {
namespace {

using Engine::LuaFunction;

struct GameFunctions {
  LuaFunction registering;
  LuaFunction unregistering;
};

LuaFunction Bound(LuaFunction& kept, const char* name) {
  if (kept) return kept;
  const auto game =
      Engine::Require(Framework::Globals::GetLuaEnv(), "the Lua environment").Global().Get<Engine::LuaTable>("game");
  // A missing table and a missing function end in the same error. `kept` stays empty then, so a
  // later call searches again.
  if (game) kept = game.Get<LuaFunction>(name);
  if (!kept) throw Engine::Error("the Lua function game.{} is missing", name);
  return kept;
}

}  // namespace

void RegistEventToLua(int type, const HostEventHandler& callback) {
  Bound(Engine::Lasting<GameFunctions>().registering, "registerHostEvent").Call(type, callback);
}

void RemoveEventToLua(int type, const HostEventHandler& callback) {
  Bound(Engine::Lasting<GameFunctions>().unregistering, "unRegisterHostEvent").Call(type, callback);
}

}  // namespace Presentation
