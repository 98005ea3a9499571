// The codec modules that scripts `require`, fed through the client's Lua state: the bytes are the global `bytes`.
#pragma once

#include <lua.hpp>

#include "engine/lua/lua_env.h"
#include "framework/modules/builtin_modules.h"
#include "support.h"

namespace Fuzz {

inline Engine::LuaEnv& Scripts() {
  static Engine::LuaEnv& lua = [&]() -> Engine::LuaEnv& {
    Framework::PreloadBuiltinModules(Testing::Lua().State());
    return Testing::Lua();
  }();
  return lua;
}

/// Runs `script` on the bytes.
inline void RunOn(const std::string& script, const std::string& bytes) {
  lua_State* state = Scripts().State();
  lua_pushlstring(state, bytes.data(), bytes.size());
  lua_setglobal(state, "bytes");
  Scripts().DoString(script);
}

/// What `encode` of the module makes of a table like those that scripts send.
inline std::string Encoded(const std::string& module, const std::string& encode) {
  return Scripts()
      .DoString("return require('" + module + "')." + encode +
                " { name = 'Aldric', path = { 0.5, -1, 1 << 40 }, army = { { ready = true }, {} } }")
      .As<std::string>();
}

}  // namespace Fuzz
