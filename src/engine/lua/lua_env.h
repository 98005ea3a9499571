// One Lua state, with the standard libraries, `typeof`, and every registered class under `Host`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/lua/lua_value.h"

struct lua_State;

namespace Engine {

class LuaRuntime;

/// Main thread only. `print` writes to the log. Everything but `Dispose` throws once it is disposed.
class LuaEnv : public Shared {
 public:
  static void Describe(Type<LuaEnv>& type);

  /// From a module's name to its source; none to let the next loader try. A failure is the `require`'s error.
  using Loader = Callback<std::optional<std::string>(const std::string& module)>;

  /// Scripts may hold `memory_limit` bytes, as `collectgarbage("count")` counts them; past that, what they ask for
  /// fails with Lua's "not enough memory", and the state goes on.
  explicit LuaEnv(size_t memory_limit = SIZE_MAX);
  ~LuaEnv() override;

  /// Asked after the built-in modules and the loaders added before it. Lua's own search of files is switched off.
  void AddLoader(Loader loader);

  /// Compiles source text as a script is compiled here, without running it, in a state of its own. Empty when it
  /// compiles; else the compiler's message, which starts with "<chunk_name>:<line>:" for a syntax error.
  static std::string CompileError(std::string_view source, const std::string& chunk_name);

  /// Runs source text and answers its first result. An error throws, with its traceback.
  LuaValue DoString(std::string_view source, const std::string& chunk_name = "chunk");

  LuaTable Global() const;
  LuaTable NewTable() const;

  /// Once a frame: lets go of the Lua values that native code has dropped.
  void Tick();

  /// From here on stored functions do nothing. If a script is running, the state is freed when it returns.
  void Dispose();
  bool IsDisposed() const { return m_runtime == nullptr; }

  /// For adding native modules. Lua is built as C++, so `luaL_error` unwinds.
  lua_State* State() const;

 private:
  LuaRuntime& Runtime() const;

  std::shared_ptr<LuaRuntime> m_runtime;
};

/// Where the script stands whose call into the client is running, as "chunk:line" (a module's chunk is its name, as in
/// a traceback); empty when no script is calling. For messages that point at the line that caused them.
std::string ScriptCallSite();

}  // namespace Engine
