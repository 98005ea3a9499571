/*
 * Runs the life of the Lua environment: OnCreate builds it, loads the entry script and calls the
 * init function, Start and Update drive the game, and OnDestroy shuts it down. Named calls all go
 * through one helper, which looks the function up in the globals at each call. The tick function
 * is looked up once and kept, so a script that replaces it has to bind it again.
 */
#include "framework/host/lua_manager.h"

#include "engine/base/files.h"
#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "framework/host/lua_const.h"
#include "framework/host/raw_lua_loader.h"
#include "framework/modules/builtin_modules.h"
#include "framework/utils/framework_settings.h"

namespace Framework {
namespace {

template <class... Args>
void CallGlobal(const Engine::LuaTable& globals, const std::string& name, const Args&... args) {
  // A missing function is logged and the caller carries on; an error raised inside the function is
  // passed up.
  if (const auto function = globals.Get<Engine::LuaFunction>(name)) return function.Call(args...);
  Engine::Log::Error("Cannot find global lua function:{}", name);
}

}  // namespace

void LuaManager::Describe(Engine::Type<LuaManager>& type) {
  type.Property("LuaEnv", &LuaManager::LuaEnv)
      .Property("Global", &LuaManager::Global)
      .Method("CallLuaGlobalFunction", &LuaManager::CallLuaGlobalFunction)
      .Method("CallLuaGlobalFunctionEx", &LuaManager::CallLuaGlobalFunctionEx)
      .Method("BindGameTickFunc", &LuaManager::BindGameTickFunc)
      .Method("BindCallbacks", &LuaManager::BindCallbacks);
}

Engine::LuaTable LuaManager::Global() const { return Engine::Require(luaEnv, "the Lua environment").Global(); }

void LuaManager::CallLuaGlobalFunction(const std::string& funcName) const { CallGlobal(Global(), funcName); }

void LuaManager::CallLuaGlobalFunctionEx(const std::string& funcName, const std::string& args) const {
  CallGlobal(Global(), funcName, args);
}

void LuaManager::BindGameTickFunc() { luaTickFunc = Global().Get<Engine::Callback<void()>>(LuaConst::LuaTickFuncName); }

void LuaManager::OnCreate() {
  Engine::Log::Info("lua manager awake");
  luaEnv = std::make_shared<Engine::LuaEnv>(FrameworkSettings::Get().luaMemoryLimit);
  PreloadBuiltinModules(luaEnv->State());
  // Built-in modules and the loader have to be in place before the entry script, since its first
  // require may need either.
  luaEnv->AddLoader(&RawLuaLoader::Load);
  RunEntryScript();
  BindGameTickFunc();
  CallLuaGlobalFunction(LuaConst::LuaInitFuncName);
}

void LuaManager::RunEntryScript() {
  const std::string& file = Engine::Application::Options().script;
  if (file.empty()) {
    // This runs require 'Main', which ends up in RawLuaLoader::Load. A script given by the options
    // is read straight from its file instead, though its own requires still use the loader.
    luaEnv->DoString(fmt::format("require '{0}'", LuaConst::LuaEntranceScript), "chunk");
  } else {
    luaEnv->DoString(Engine::Require(Engine::Files::Read(file), "the script " + file), file);
  }
}

void LuaManager::Start() {
  // Set before the call, so a GameStart that raises an error still counts as started.
  s_gameStarted = true;
  CallLuaGlobalFunction(LuaConst::LuaStartFuncName);
}

void LuaManager::Update() {
  if (luaEnv) luaEnv->Tick();
  luaTickFunc();
}

void LuaManager::OnDestroy() {
  // The callback holds on to a Lua function, so it is let go before the environment is disposed.
  luaTickFunc = nullptr;
  if (luaEnv) {
    Engine::Log::Info("ResetLuaFuncs");
    // Guarded, so that an error in GameDispose does not keep the environment from being disposed.
    Engine::Guarded([&] { CallLuaGlobalFunction(LuaConst::LuaDisposeFuncName); });
  }
  Engine::Log::Info("lua manager destroy");
  if (luaEnv) luaEnv->Dispose();
}

}  // namespace Framework
