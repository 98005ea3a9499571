// The names by which the client finds the scripts and their entry functions.
#pragma once

#include <array>
#include <string>

#include "engine/application/application.h"

namespace Framework::LuaConst {

/// Where scripts would lie as plain files in the package. The module loader reads bundles instead.
inline std::string LuaDir() { return Engine::Application::ContentPath() + "/"; }
inline constexpr std::array LuaSearchRoots = {"Script/Lua/", "Script/Lua/Lib/"};

constexpr const char* LuaEntranceScript = "Main";
constexpr const char* LuaInitFuncName = "GameInit";
constexpr const char* LuaStartFuncName = "GameStart";
constexpr const char* LuaTickFuncName = "GameTick";
constexpr const char* LuaDisposeFuncName = "GameDispose";
constexpr const char* LuaOnGUIEventFuncName = "OnGUIEvent";

/// Called by trigger volumes, with one text.
constexpr const char* LuaRPGBattleTriggerEventFuncName = "RPGBattleTriggerEvent";
constexpr const char* LuaRPGTriggerEnterEventFuncName = "RPGTriggerEnterEvent";
constexpr const char* LuaRPGTriggerExitEventFuncName = "RPGTriggerExitEvent";

}  // namespace Framework::LuaConst
