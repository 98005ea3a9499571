#include "engine/lua/lua_runtime.h"

#include <cstring>

#include "engine/base/error.h"
#include "engine/lua/lua_stack.h"

namespace Engine {

class LuaRuntime::Held final : public ScriptValue {
 public:
  Held(std::shared_ptr<LuaRuntime> runtime, const void* identity, int reference)
      : runtime(std::move(runtime)), reference(reference), m_identity(identity) {}

  ~Held() override {
    if (IsAlive()) runtime->m_dropped.push_back(reference);
  }

  bool IsAlive() const override { return runtime->IsOpen(); }
  const void* Identity() const override { return m_identity ? m_identity : this; }

  void Read(FunctionRef<void(const Reader&)> read) const override {
    if (!IsAlive()) return read(Argument());
    const Entry entry(*runtime);
    lua_rawgeti(entry.L, LUA_REGISTRYINDEX, reference);
    read(LuaReader(entry.L, lua_gettop(entry.L)));
  }

  void Invoke(FunctionRef<void(Writer&)> arguments, FunctionRef<void(const Reader&)> result) const override {
    if (!IsAlive()) return;
    const Entry entry(*runtime);
    lua_pushcfunction(entry.L, &Traceback);
    lua_rawgeti(entry.L, LUA_REGISTRYINDEX, reference);
    LuaWriter writer(entry.L);
    arguments(writer);
    entry.Call(writer.Count());
    result(LuaReader(entry.L, entry.Result()));
  }

  const std::shared_ptr<LuaRuntime> runtime;
  const int reference;

 private:
  const void* m_identity;
};

LuaRuntime::Entry::Entry(LuaRuntime& runtime) : L(runtime.m_state), m_runtime(runtime), m_top(lua_gettop(L)) {
  ReserveStack(L);
  ++runtime.m_entries;
}

LuaRuntime::Entry::~Entry() {
  lua_settop(L, m_top);
  if (--m_runtime.m_entries == 0 && !m_runtime.m_open) m_runtime.FreeIfIdle();
}

void LuaRuntime::Entry::Call(int arguments) const {
  if (lua_pcall(L, arguments, 1, m_top + 1) == LUA_OK) return;
  throw Error(lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "error in a script's error handling");
}

LuaRuntime::LuaRuntime() : m_state(luaL_newstate()) {
  if (!m_state) throw Error("there is no memory for a Lua state");
  *static_cast<LuaRuntime**>(lua_getextraspace(m_state)) = this;
}

LuaRuntime& LuaRuntime::Of(const ScriptValue& value) { return *static_cast<const Held&>(value).runtime; }

int LuaRuntime::Traceback(lua_State* L) {
  const char* message = luaL_tolstring(L, 1, nullptr);
  // An error that has come through native frames has the deeper traceback already.
  if (!std::strstr(message, "\nstack traceback:")) luaL_traceback(L, L, message, 1);
  return 1;
}

void LuaRuntime::Close() {
  if (!std::exchange(m_open, false)) return;
  m_whileClosing = shared_from_this();
  FreeIfIdle();
}

void LuaRuntime::FreeIfIdle() {
  if (m_entries > 0) return;
  const auto self = std::move(m_whileClosing);
  lua_close(std::exchange(m_state, nullptr));
}

std::shared_ptr<ScriptValue> LuaRuntime::Hold(lua_State* L, int index) {
  ReserveStack(L);
  ReleaseDropped(L);
  lua_pushvalue(L, index);
  const void* identity = lua_topointer(L, -1);
  return std::make_shared<Held>(shared_from_this(), identity, luaL_ref(L, LUA_REGISTRYINDEX));
}

void LuaRuntime::Push(lua_State* L, const ScriptValue& value) const {
  const auto& held = static_cast<const Held&>(value);
  lua_rawgeti(L, LUA_REGISTRYINDEX, held.runtime.get() == this ? held.reference : LUA_REFNIL);
}

void LuaRuntime::ReleaseDropped(lua_State* L) {
  for (const int reference : m_dropped) luaL_unref(L, LUA_REGISTRYINDEX, reference);
  m_dropped.clear();
}

}  // namespace Engine
