// For tests of native code that calls the game's scripts: the real Lua host, around an entry module of the test's own.
#pragma once

#include <string>

#include "engine/lua/lua_env.h"
#include "framework/host/globals.h"
#include "support/content_support.h"

namespace Testing {

/// `source` runs as the entry module, which already has empty entry functions and `note(...)`.
inline void StartGame(const std::string& source = {}) {
  UseContent({{"Assets/Script/Lua/Main.lua", R"(
      function GameInit() end  function GameStart() end  function GameTick() end  function GameDispose() end
      notes = {}
      function note(...) notes[#notes + 1] = table.concat({...}, " ") end
  )" + source}});
  Make<Framework::Globals>();
}

inline Engine::LuaEnv& Game() { return *Framework::Globals::GetLuaEnv(); }

/// What the scripts have noted since it was last asked, joined by ", ".
inline std::string Notes() {
  return Game().DoString("local text = table.concat(notes, ', ') notes = {} return text").As<std::string>();
}

}  // namespace Testing
