// Reads the lists of records in which scripts hand over units and layout tables. A missing field throws.
#pragma once

#include <string>

#include "engine/lua/lua_value.h"

namespace Troop {

void ForEachRecord(const Engine::LuaTable& list, Engine::FunctionRef<void(const Engine::LuaTable&)> visit);

/// Any number, truncated toward zero.
int IntegerField(const Engine::LuaTable& record, const Engine::Argument& key);
/// The text form of a text, a number or a boolean.
std::string TextField(const Engine::LuaTable& record, const char* key);

}  // namespace Troop
