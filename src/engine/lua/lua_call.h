// Inside the binding: calls from Lua into described operations and properties.
#pragma once

#include <initializer_list>

#include "engine/base/error.h"
#include "engine/lua/lua_stack.h"

namespace Engine {

/// The arguments on the stack from `first` on.
class LuaCall final : public Call {
 public:
  /// `owner` is the index of the instance, or 0.
  LuaCall(lua_State* L, int first, int owner = 0)
      : Call(m_results), L(L), m_first(first), m_reader(L, first), m_results(L, owner) {}

  void Run(const Overload& overload, void* root) {
    m_overload = &overload;
    m_hasDefaults = !overload.defaults.empty();
    overload.run(overload.function, root, *this);
  }

  const Reader& NextArgument() override;

  int ResultCount() const { return m_results.Count(); }
  /// Which argument is being read, from 1; 0 when none is.
  int ArgumentInHand() const { return ArgumentsRead() ? 0 : m_read; }

 private:
  lua_State* L;
  int m_first;
  int m_read = 0;
  bool m_hasDefaults = false;
  const Overload* m_overload = nullptr;
  LuaReader m_reader;
  LuaWriter m_results;
};

/// Pushes the script error for a native failure in `place`.
void PushError(lua_State* L, std::string_view place, const std::exception& error, int argument = 0);

/// Runs the body of a Lua function, turning its exceptions into script errors. Lua's own errors pass through.
template <class Body>
int Translate(lua_State* L, std::string_view place, const Body& body) {
  try {
    return body();
  } catch (const std::exception& error) {
    PushError(L, place, error);
  }
  return lua_error(L);
}

/// Gives the value on top the named metatable, which is made of `functions` the first time.
void SetMetatable(lua_State* L, const char* name, std::initializer_list<luaL_Reg> functions);

enum class CallStyle { Static, Method };

/// Pushes a Lua function that calls the operation; a method takes its instance first.
void PushOperation(lua_State* L, const Operation& operation, CallStyle style);

/// Pushes the Lua function for a metamethod.
void PushOperator(lua_State* L, const Operation& operation);

/// `Class(...)`, with the class's table at index 1.
int Construct(lua_State* L, const TypeInfo& type);

/// With the instance, or the class's table, at index 1, and for a write the value at index 3.
int GetProperty(lua_State* L, const Property& property, CallStyle style);
int SetProperty(lua_State* L, const Property& property, CallStyle style);

}  // namespace Engine
