/*
 * Sets up a Lua environment for the host: it opens the libraries, replaces `print`, limits
 * `require` to built-in modules and added loaders, and publishes the classes. Work on the shared
 * runtime goes through a `LuaRuntime::Entry`, whose `L` is the state to use, and `Runtime` refuses
 * it once `Dispose` has run. `DoString` and `Search` both compile through `LoadSource`, as does
 * `CompileError`, which uses a separate state.
 */
#include "engine/lua/lua_env.h"

#include "engine/lua/lua_call.h"
#include "engine/lua/lua_classes.h"
#include "engine/lua/lua_runtime.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

int Print(lua_State* L) {
  std::string line;
  for (int i = 1, count = lua_gettop(L); i <= count; ++i, lua_pop(L, 1)) {
    size_t size = 0;
    const char* text = luaL_tolstring(L, i, &size);
    // Copies the text before the loop pops the string that owns it; the size keeps embedded zeros.
    line.append(i > 1 ? "\t" : "").append(text, size);
  }
  Log::Write(LogType::Log, line);
  return 0;
}

/// Source text only: Lua does not check compiled chunks, and a damaged one would crash the process.
int LoadSource(lua_State* L, std::string_view source, const std::string& chunk_name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  return luaL_loadbufferx(L, source.data(), source.size(), chunk_name.c_str(), "t");
}

/// A searcher of `require`, with a `Loader` in upvalue 1.
int Search(lua_State* L) {
  const std::string module = luaL_checkstring(L, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  if (lua_type(L, -1) != LUA_TSTRING) {
    // A string instead of a function tells `require` to try the next searcher, and it joins the
    // final error if none succeeds.
    lua_pushfstring(L, "no script '%s'", module.c_str());
    return 1;
  }
  // A script that is found but does not compile stops `require` at once. The "@" makes Lua report
  // the module as a file name.
  if (LoadSource(L, LuaReader(L, lua_gettop(L)).Text(), "@" + module) != LUA_OK) return lua_error(L);
  lua_pushvalue(L, 1);
  return 2;
}

/// Leaves `require` only the modules that are built in.
void DropFileSearchers(lua_State* L) {
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "searchers");
  // Goes from the end down to 2, so the table stays a sequence and entry 1, the preload searcher,
  // remains.
  for (auto i = static_cast<lua_Integer>(lua_rawlen(L, -1)); i > 1; --i) {
    lua_pushnil(L);
    lua_rawseti(L, -2, i);
  }
  // The same table that `require` uses, kept where `AddLoader` finds it whatever scripts do to the
  // global `package`.
  lua_setfield(L, LUA_REGISTRYINDEX, "searchers");
}

}  // namespace

void LuaEnv::Describe(Type<LuaEnv>& type) {
  type.Property("Global", &LuaEnv::Global)
      .Method("DoString", &LuaEnv::DoString, {"chunk"})
      .Method("NewTable", &LuaEnv::NewTable)
      .Method("Tick", &LuaEnv::Tick);
}

LuaEnv::LuaEnv(size_t memory_limit) : m_runtime(std::make_shared<LuaRuntime>(memory_limit)) {
  const LuaRuntime::Entry entry(*m_runtime);
  luaL_openlibs(entry.L);
  lua_register(entry.L, "print", &Print);
  DropFileSearchers(entry.L);
  OpenObjectCaches(entry.L);
  OpenClasses(entry.L);
}

LuaEnv::~LuaEnv() { Dispose(); }

void LuaEnv::AddLoader(Loader loader) {
  const LuaRuntime::Entry entry(Runtime());
  lua_getfield(entry.L, LUA_REGISTRYINDEX, "searchers");
  LuaWriter writer(entry.L);
  WriteValue(writer, loader);
  lua_pushcclosure(entry.L, &Search, 1);
  // Appends, so loaders are asked in the order they were added; the first takes position 2, after
  // the preload searcher.
  lua_rawseti(entry.L, -2, static_cast<lua_Integer>(lua_rawlen(entry.L, -2)) + 1);
}

std::string LuaEnv::CompileError(std::string_view source, const std::string& chunk_name) {
  const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), &lua_close);
  if (!state) throw Error("Lua has no memory for a state");
  // Compiles without running anything, so this state needs no libraries.
  if (LoadSource(state.get(), source, "=" + chunk_name) == LUA_OK) return "";
  return lua_tostring(state.get(), -1);
}

LuaValue LuaEnv::DoString(std::string_view source, const std::string& chunk_name) {
  LuaRuntime& runtime = Runtime();
  const LuaRuntime::Entry entry(runtime);
  // Pushed before the chunk, so that it lies beneath the function being called.
  lua_pushcfunction(entry.L, &LuaRuntime::Traceback);
  if (LoadSource(entry.L, source, "=" + chunk_name) != LUA_OK) throw Error(lua_tostring(entry.L, -1));
  entry.Call(0);
  return ReadValue<LuaValue>(LuaReader(entry.L, entry.Result()));
}

LuaTable LuaEnv::Global() const {
  const LuaRuntime::Entry entry(Runtime());
  lua_pushglobaltable(entry.L);
  return LuaTable(Runtime().Hold(entry.L, -1));
}

LuaTable LuaEnv::NewTable() const {
  const LuaRuntime::Entry entry(Runtime());
  lua_newtable(entry.L);
  return LuaTable(Runtime().Hold(entry.L, -1));
}

void LuaEnv::Tick() {
  LuaRuntime& runtime = Runtime();
  // Asked before entering, so a tick with nothing to release does not enter the runtime.
  if (!runtime.HasDropped()) return;
  const LuaRuntime::Entry entry(runtime);
  runtime.ReleaseDropped(entry.L);
}

void LuaEnv::Dispose() {
  // The member is emptied before `Close` runs, so a use of the environment during closing throws,
  // and a second `Dispose` does nothing.
  if (const auto runtime = std::move(m_runtime)) runtime->Close();
}

lua_State* LuaEnv::State() const { return Runtime().MainThread(); }

LuaRuntime& LuaEnv::Runtime() const {
  if (!m_runtime) throw Error("the Lua environment has been disposed");
  return *m_runtime;
}

}  // namespace Engine
