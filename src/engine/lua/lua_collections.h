// Inside the binding: native lists, maps and events as scripts see them.
//
// list    list[i] from 0, Count, Length, #, pairs, Add, Insert, RemoveAt, Remove, IndexOf, Contains, Clear
// map     map[key], Count, Keys, #, pairs, Add, Remove, ContainsKey, TryGetValue, Clear
// event   Count, Add, Remove, Clear
#pragma once

#include "engine/lua/lua_box.h"

namespace Engine {

/// For the box on top of the stack.
void SetCollectionMetatable(lua_State* L, CollectionOps::Kind kind);

/// Null for any other value. Throws when the collection went with its object.
const LuaBox* CollectionAt(lua_State* L, int index, CollectionOps::Kind kind);

}  // namespace Engine
