// The start scene's boot component: it prepares the interface and the log, and brings up the Lua game.
#pragma once

#include <memory>
#include <string>

#include "framework/host/lua_manager.h"

namespace Framework {

/// Survives scene loads. A second one destroys its own object.
class Globals : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Globals>& type);

  static Engine::Ref<Globals> Instance() { return m_instance; }
  /// Null without a live `Globals` and `LuaManager`.
  static std::shared_ptr<Engine::LuaEnv> GetLuaEnv();

  /// Answers from the entry module on, before "GameInit" has returned.
  Engine::Ref<LuaManager> GetLuaManager() const;

  /// The component of that class on this object or its active children; failing that, on a new child named after it.
  Engine::Ref<Engine::Component> InitializeForm(const std::string& name);

  /// Has the scripts open their panel "DebugUIPanel".
  void ShowDebugPanel() const;

  bool DebugMode() const { return debug_mode; }
  /// True shows the latest log lines on the screen; false does not take them away again.
  void SetDebugMode(bool enabled);

  void OnCreate() override;
  void OnGUI() override;

 private:
  static inline Engine::Ref<Globals> m_instance;
  static inline bool _initialized = false;

  bool debug_mode = false;
  Engine::Ref<LuaManager> m_luaManager;
};

}  // namespace Framework
