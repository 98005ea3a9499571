// Owns the game's one Lua environment, and calls its entry functions.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"

namespace Engine {
class LuaEnv;
class LuaTable;
}  // namespace Engine

namespace Framework {

/// A script error is not caught here: it reaches the step that made the call.
class LuaManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LuaManager>& type);

  const std::shared_ptr<Engine::LuaEnv>& LuaEnv() const { return luaEnv; }
  Engine::LuaTable Global() const;

  /// Both log an error when there is no such global.
  void CallLuaGlobalFunction(const std::string& funcName) const;
  void CallLuaGlobalFunctionEx(const std::string& funcName, const std::string& args) const;

  /// Looks "GameTick" up again. It is bound once the entry module has loaded, before "GameInit".
  void BindGameTickFunc();
  void BindCallbacks() {}

  /// Whether a host has called "GameStart" yet, in this process.
  static bool GameStarted() { return s_gameStarted; }

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RunEntryScript();

  static inline bool s_gameStarted = false;

  std::shared_ptr<Engine::LuaEnv> luaEnv;
  Engine::Callback<void()> luaTickFunc;
};

}  // namespace Framework
