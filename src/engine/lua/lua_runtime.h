// Inside the binding: the life of a Lua state, and the native code's holds on its values.
#pragma once

#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "engine/lua/lua_small_blocks.h"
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
    const Entry* m_outer;
  };

  /// Scripts may hold `memory_limit` bytes, as Lua counts them; past that, what a script asks for fails with Lua's
  /// memory error.
  explicit LuaRuntime(size_t memory_limit = SIZE_MAX);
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

  /// Lua's allocator. The ceiling binds only inside a call, where a memory error is caught: the native code around
  /// calls has nothing to catch one, and takes the little it needs beyond the ceiling.
  struct Memory {
    static void* Allocate(void* memory, void* block, size_t old_size, size_t size);
    void* Resize(void* block, size_t old_size, size_t size);
    void Free(void* block, size_t size);
    /// Whether a block of this size came from `small`, rather than from the heap.
    bool IsSmall(const void* block, size_t size) const;

    LuaSmallBlocks small;  // Blocks from before the state had this allocator are the heap's.
    size_t used = 0;
    size_t limit = SIZE_MAX;
    int calls = 0;
    std::pair<const void*, size_t> refused{nullptr, 0};  // which Lua asks again once it has collected
  };

  void FreeIfIdle();

  Memory m_memory;
  lua_State* m_state;
  bool m_open = true;
  int m_entries = 0;
  std::vector<int> m_dropped;                  // Holds end at any moment, even in a finalizer; their slots go later.
  std::shared_ptr<LuaRuntime> m_whileClosing;  // Itself, from `Close` until the state is freed.
};

}  // namespace Engine
