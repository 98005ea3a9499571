/*
 * Carries out native code's reads and writes of Lua tables. Each runs as a small C function under
 * `Apply`, in protected mode, because a metamethod may fail: the error then reaches the caller as
 * a C++ exception.
 */
#include "engine/lua/lua_value.h"

#include "engine/lua/lua_runtime.h"
#include "engine/lua/lua_stack.h"

namespace Engine {
namespace {

int GetField(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

int SetField(lua_State* L) {
  lua_settable(L, 1);
  return 0;
}

int RawLength(lua_State* L) {
  lua_pushinteger(L, static_cast<lua_Integer>(lua_rawlen(L, 1)));
  return 1;
}

/// Calls `function(table, arguments...)` in protected mode.
void Apply(lua_CFunction function, const ScriptValue& table, FunctionRef<void(Writer&)> arguments,
           FunctionRef<void(const Reader&)> result) {
  // `result` is not called either, so the caller's initial value stands: `Length` answers 0.
  if (!table.IsAlive()) return;
  LuaRuntime& runtime = LuaRuntime::Of(table);
  const LuaRuntime::Entry entry(runtime);
  // Has to be pushed first: `Call` expects the handler right above the entry's starting top, and
  // `Result` the answer one slot higher.
  lua_pushcfunction(entry.L, &LuaRuntime::Traceback);
  lua_pushcfunction(entry.L, function);
  LuaWriter writer(entry.L);
  // Counted by the writer as the first argument, so it lands at index 1 of `function`.
  writer.Script(table);
  arguments(writer);
  entry.Call(writer.Count());
  result(LuaReader(entry.L, entry.Result()));
}

}  // namespace

ValueKind LuaValue::Kind() const {
  ValueKind kind = ValueKind::Nil;
  Read([&](const Reader& reader) { kind = reader.Kind(); });
  return kind;
}

void LuaValue::Read(FunctionRef<void(const Reader&)> read) const { m_value ? m_value->Read(read) : read(Argument()); }

int LuaTable::Length() const {
  int length = 0;
  Apply(
      &RawLength, Held("the Lua table"), [](Writer&) {},
      [&](const Reader& reader) { length = ReadValue<int>(reader); });
  return length;
}

void LuaTable::Index(FunctionRef<void(Writer&)> key, FunctionRef<void(const Reader&)> value) const {
  Apply(&GetField, Held("the Lua table"), key, value);
}

void LuaTable::Assign(FunctionRef<void(Writer&)> key_and_value) const {
  Apply(&SetField, Held("the Lua table"), key_and_value, [](const Reader&) {});
}

}  // namespace Engine
