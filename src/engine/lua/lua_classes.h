// Inside the binding: the `Host` tables of the classes, and the metatables of their instances.
#pragma once

#include <lua.hpp>

namespace Engine {

class TypeInfo;

/// Makes the globals `Host` and `typeof`.
void OpenClasses(lua_State* L);

/// For the box on top of the stack. A class's metatable is built when its first instance reaches Lua.
void SetInstanceMetatable(lua_State* L, const TypeInfo& type);
void SetTypeObjectMetatable(lua_State* L);

/// The class that a class's table or a type object stands for; null for any other value.
const TypeInfo* TypeNamedAt(lua_State* L, int index);

}  // namespace Engine
