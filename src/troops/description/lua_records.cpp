/*
 * Walks Lua lists of records and converts single fields to the C++ types that the callers need.
 */
#include "troops/description/lua_records.h"

#include "engine/base/text.h"
#include "engine/math/mathf.h"

namespace Troop {

using Engine::LuaTable;

void ForEachRecord(const LuaTable& list, Engine::FunctionRef<void(const LuaTable&)> visit) {
  // Lua lists count from 1. The length is taken once, so records that `visit` appends are not
  // visited.
  const int length = list.Length();
  for (int index = 1; index <= length; ++index) visit(list.Get<LuaTable>(index));
}

int IntegerField(const LuaTable& record, const Engine::Argument& key) {
  // Read as a double so that a fractional number is accepted: 2.7 gives 2 and -2.7 gives -2.
  return Engine::Mathf::ToInt(record.Get<double>(key));
}

std::string TextField(const LuaTable& record, const char* key) {
  const auto value = record.Get<Engine::Argument>(key);
  switch (value.Kind()) {
    case Engine::ValueKind::Nil:
      Engine::ThrowMissing(key);
    case Engine::ValueKind::Boolean:
      return Engine::ToText(value.Boolean());
    case Engine::ValueKind::Integer:
      return Engine::ToText(value.Integer());
    case Engine::ValueKind::Number:
      return Engine::ToText(value.Number());
    default:
      return std::string(value.Text());
  }
}

}  // namespace Troop
