// Inside the binding: the life of a Lua state, and the native code's holds on its values.
#pragma once

#include <lua.hpp>
#include <memory>
#include <vector>

#include "engine/reflect/value_io.h"

namespace Engine {

/// Outlives its state, so that every hold on a value can ask whether it is still open.
class LuaRuntime : public std::enable_shared_from_this<LuaRuntime> {
 public:
  /// Brackets every entry from native code into Lua: makes room on the main thread's stack and restores it, and keeps
  /// the state from being freed under a running script.
  class Entry {
   public:
    explicit Entry(LuaRuntime& runtime);
    ~Entry();
    Entry(const Entry&) = delete;

    /// Calls what was pushed after `lua_pushcfunction(L, Traceback)`, and leaves one result. A script error throws.
    void Call(int arguments) const;
    int Result() const { return m_top + 2; }

    lua_State* const L;

   private:
    LuaRuntime& m_runtime;
    int m_top;
  };

  LuaRuntime();
  static LuaRuntime& Of(lua_State* L) { return **static_cast<LuaRuntime**>(lua_getextraspace(L)); }
  static LuaRuntime& Of(const ScriptValue& value);

  /// The message handler of every call.
  static int Traceback(lua_State* L);

  bool IsOpen() const { return m_open; }
  lua_State* MainThread() const { return m_state; }
  void Close();

  /// A hold on the value at `index` of any thread.
  std::shared_ptr<ScriptValue> Hold(lua_State* L, int index);
  /// Pushes nil for a value of another state.
  void Push(lua_State* L, const ScriptValue& value) const;
  bool HasDropped() const { return !m_dropped.empty(); }
  void ReleaseDropped(lua_State* L);

 private:
  class Held;

  void FreeIfIdle();

  lua_State* m_state;
  bool m_open = true;
  int m_entries = 0;
  std::vector<int> m_dropped;                  // Holds end at any moment, even in a finalizer; their slots go later.
  std::shared_ptr<LuaRuntime> m_whileClosing;  // Itself, from `Close` until the state is freed.
};

}  // namespace Engine
