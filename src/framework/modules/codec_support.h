// What the script codecs share: table shapes, the nesting limit and the step from exceptions to script errors.
#pragma once

#include <cstddef>
#include <exception>
#include <lua.hpp>
#include <optional>
#include <string_view>

namespace Framework {

/// The deepest nesting a codec reads or writes. It also stops a table that contains itself.
inline constexpr int kMaxNesting = 100;

/// Makes stack room for one more level of nesting, or raises a script error when `depth` is beyond the limit.
void EnterNesting(lua_State* lua, int depth);

/// n when the table's keys are exactly 1 to n (0 for an empty table), else nothing.
std::optional<size_t> SequenceLength(lua_State* lua, int table);

/// The bytes of the string at `index`; a script error for a value that is neither string nor number.
std::string_view CheckBytes(lua_State* lua, int index);

inline void PushBytes(lua_State* lua, std::string_view bytes) { lua_pushlstring(lua, bytes.data(), bytes.size()); }

/// Calls `visit(key, value)` with the stack indices of each entry of the table, without metamethods.
template <class Visitor>
void ForEachEntry(lua_State* lua, int table, Visitor visit) {
  table = lua_absindex(lua, table);
  for (lua_pushnil(lua); lua_next(lua, table) != 0; lua_pop(lua, 1)) {
    const int value = lua_gettop(lua);
    visit(value - 1, value);
  }
}

/// Calls `visit(value)` with the stack index of each of the table's first `count` elements.
template <class Visitor>
void ForEachElement(lua_State* lua, int table, size_t count, Visitor visit) {
  table = lua_absindex(lua, table);
  for (size_t i = 1; i <= count; ++i) {
    lua_rawgeti(lua, table, static_cast<lua_Integer>(i));
    visit(lua_gettop(lua));
    lua_pop(lua, 1);
  }
}

/// `Function`, with a library's exceptions raised as script errors.
template <lua_CFunction Function>
int Guarded(lua_State* lua) {
  try {
    return Function(lua);
  } catch (const std::exception& failure) {
    lua_pushstring(lua, failure.what());
  }
  return lua_error(lua);
}

}  // namespace Framework
