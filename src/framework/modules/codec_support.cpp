#include "framework/modules/codec_support.h"

#include <algorithm>

namespace Framework {

void EnterNesting(lua_State* lua, int depth) {
  constexpr int kSlotsPerLevel = 8;
  if (depth > kMaxNesting) luaL_error(lua, "nested more than %d levels deep", kMaxNesting);
  luaL_checkstack(lua, kSlotsPerLevel, "nested too deeply");
}

std::optional<size_t> SequenceLength(lua_State* lua, int table) {
  lua_Integer count = 0;
  lua_Integer largest = 0;
  bool allPositive = true;
  ForEachEntry(lua, table, [&](int key, int) {
    const lua_Integer position = lua_isinteger(lua, key) ? lua_tointeger(lua, key) : 0;
    allPositive = allPositive && position > 0;
    largest = std::max(largest, position);
    ++count;
  });
  if (!allPositive || largest != count) return std::nullopt;
  return static_cast<size_t>(count);
}

std::string_view CheckBytes(lua_State* lua, int index) {
  size_t size = 0;
  const char* bytes = luaL_checklstring(lua, index, &size);
  return {bytes, size};
}

}  // namespace Framework
