/*
 * Boots the host in one pass through OnCreate: stage size and loading priority first, then the
 * log, then the Lua manager, whose entry script runs as part of its own creation. Scripts come
 * back in through the static instance, and later key and wheel events are handed on to a Lua
 * function.
 */
#include "framework/host/globals.h"

#include "engine/application/application.h"
#include "engine/input/input_types.h"
#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "engine/toolkit/stage.h"
#include "framework/diagnostics/log_overlay.h"
#include "framework/host/lua_const.h"
#include "framework/log/log_manager.h"

namespace Framework {
namespace {

constexpr int kDesignWidth = 1334;
constexpr int kDesignHeight = 750;

}  // namespace

void Globals::Describe(Engine::Type<Globals>& type) {
  type.StaticProperty("Instance", &Instance)
      .Static("GetLuaEnv", &GetLuaEnv)
      .Property("LuaManager", &Globals::GetLuaManager)
      .Property("DEBUG_MODE", &Globals::DebugMode, &Globals::SetDebugMode)
      .Method("InitializeForm", &Globals::InitializeForm)
      .Method("ShowDebugPanel", &Globals::ShowDebugPanel);
}

std::shared_ptr<Engine::LuaEnv> Globals::GetLuaEnv() {
  const auto manager = m_instance ? m_instance->GetLuaManager() : nullptr;
  return manager ? manager->LuaEnv() : nullptr;
}

Engine::Ref<LuaManager> Globals::GetLuaManager() const {
  // While InitializeForm is still creating the manager, the field is empty, so scripts that ask
  // during startup are answered by the search.
  return m_luaManager ? m_luaManager : GetComponent<LuaManager>(Engine::Search::ActiveChildren);
}

Engine::Ref<Engine::Component> Globals::InitializeForm(const std::string& name) {
  // An unknown class name fails here, before a child object has been made for it.
  const Engine::TypeInfo& type = Engine::Require(Engine::TypeInfo::Find(name), "the class " + name);
  if (const auto found = GetGameObject().GetComponent(type, Engine::Search::ActiveChildren)) return found;
  return Engine::GameObject::Create(name, GetTransform())->AddComponent(type);
}

void Globals::ShowDebugPanel() const {
  const auto ui = GetLuaManager()->Global().Get<Engine::LuaTable>("ui");
  ui.Get<Engine::LuaFunction>("OpenPanel").Call("DebugUIPanel", nullptr, nullptr);
}

void Globals::SetDebugMode(bool enabled) {
  debug_mode = enabled;
  if (enabled) GetGameObject().GetOrAddComponent<LogOverlay>();
}

void Globals::OnCreate() {
  if (_initialized) return Engine::DestroyImmediate(GetGameObject());
  // Never reset, so a later Globals destroys itself even if the first one is gone.
  _initialized = true;
  Engine::Toolkit::Stage::SetDesignSize(kDesignWidth, kDesignHeight);
  Engine::Application::SetBackgroundLoadingPriority(Engine::Application::ThreadPriority::High);
  GetGameObject().SetStatic(true);
  Engine::DontDestroyOnLoad(GetGameObject());
  // Must be set before the Lua manager is created, because its scripts may already ask for
  // Instance or GetLuaEnv.
  m_instance = this;
  LogManager::CreateInst();
  m_luaManager = InitializeForm("LuaManager").As<LuaManager>();
}

void Globals::OnGUI() {
  const Engine::GuiEvent event = Engine::GuiEvent::Current();
  // Other GUI events, such as repaints, are not worth a call into Lua.
  if (m_luaManager && (event.IsKey() || event.IsScrollWheel())) {
    m_luaManager->CallLuaGlobalFunction(LuaConst::LuaOnGUIEventFuncName);
  }
}

}  // namespace Framework
