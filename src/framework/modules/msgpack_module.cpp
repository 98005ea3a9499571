// The "cmsgpack" module: Lua values to and from MessagePack.
#define MSGPACK_NO_BOOST

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>
#include <msgpack/unpack.hpp>

#include "framework/modules/builtin_modules.h"
#include "framework/modules/codec_support.h"

namespace Framework {
namespace {

// One writer collects all values of a call in one buffer. Write and WriteTable call each other,
// and the depth grows at tables only.
class Writer {
 public:
  explicit Writer(lua_State* lua) : m_lua(lua) {}

  std::string_view Bytes() const { return {m_buffer.data(), m_buffer.size()}; }

  // The index must be absolute, because walking a table pushes keys and values that would shift a
  // relative one.
  void Write(int index, int depth) {
    switch (lua_type(m_lua, index)) {
      case LUA_TNIL:
        m_packer.pack_nil();
        break;
      case LUA_TBOOLEAN:
        lua_toboolean(m_lua, index) ? m_packer.pack_true() : m_packer.pack_false();
        break;
      case LUA_TNUMBER:
        WriteNumber(index);
        break;
      case LUA_TSTRING:
        WriteString(CheckBytes(m_lua, index));
        break;
      case LUA_TTABLE:
        WriteTable(index, depth + 1);
        break;
      default:
        luaL_error(m_lua, "cannot pack a %s", luaL_typename(m_lua, index));
    }
  }

 private:
  /// A number takes the shortest form that holds it exactly.
  void WriteNumber(int index) {
    int isWhole = 0;
    // A float with a whole value counts as an integer here, so 3.0 is packed as 3 and comes back
    // as an integer.
    const lua_Integer whole = lua_tointegerx(m_lua, index, &isWhole);
    const double real = lua_tonumber(m_lua, index);
    if (isWhole) {
      m_packer.pack_int64(whole);
    } else if (real == kTwoToThe64) {
      // Tested ahead of the float form, since a float holds this power of two exactly and would
      // hand it to the packer.
      WriteDouble(real);
    } else if (std::abs(real) <= std::numeric_limits<float>::max() && static_cast<float>(real) == real) {
      // 0.5 survives the step to float and comes here, while 0.1 does not and stays a double. The
      // range test goes first because converting a value beyond float's range is undefined;
      // infinities and NaN fail it and stay doubles.
      m_packer.pack_float(static_cast<float>(real));
    } else {
      m_packer.pack_double(real);
    }
  }

  /// The packer writes a whole float as an integer, and its range check lets 2^64 through to a conversion that cannot
  /// hold it. That one number goes out as a double, written here.
  static constexpr double kTwoToThe64 = 18446744073709551616.0;

  void WriteDouble(double real) {
    constexpr int kFloat64 = 0xcb;
    const auto bits = std::bit_cast<uint64_t>(real);
    std::array<char, 1 + sizeof bits> bytes{static_cast<char>(kFloat64)};
    // Highest byte first, as MessagePack wants: byte 0 is shifted by 56 bits and byte 7 by 0, so
    // 2^64 gives 43 f0 and six zero bytes.
    for (size_t i = 0; i < sizeof bits; ++i)
      bytes[1 + i] = static_cast<char>(bits >> (CHAR_BIT * (sizeof bits - 1 - i)));
    m_buffer.write(bytes.data(), bytes.size());
  }

  void WriteString(std::string_view text) {
    // Throws when the length does not fit in 32 bits, and Guarded makes that a script error.
    const uint32_t size = msgpack::checked_get_container_size(text.size());
    m_packer.pack_str(size).pack_str_body(text.data(), size);
  }

  void WriteTable(int table, int depth) {
    EnterNesting(m_lua, depth);
    // {10, 20} becomes an array of two, while {[1] = 10, [3] = 30} has a gap and becomes a map of
    // two. An empty table becomes an empty array.
    if (const std::optional<size_t> length = SequenceLength(m_lua, table)) {
      m_packer.pack_array(static_cast<uint32_t>(*length));
      ForEachElement(m_lua, table, *length, [&](int value) { Write(value, depth); });
      return;
    }
    // The map header holds the count ahead of the entries, so the table is walked twice.
    uint32_t count = 0;
    ForEachEntry(m_lua, table, [&](int, int) { ++count; });
    m_packer.pack_map(count);
    ForEachEntry(m_lua, table, [&](int key, int value) {
      Write(key, depth);
      Write(value, depth);
    });
  }

  lua_State* m_lua;
  msgpack::sbuffer m_buffer;
  // Declared after the buffer, which it refers to from its construction on.
  msgpack::packer<msgpack::sbuffer> m_packer{m_buffer};
};

/// Builds values on the Lua stack while they are parsed, so a forged length reserves no memory.
/// An open array is its table with the next position above it.
class Reader : public msgpack::null_visitor {
 public:
  explicit Reader(lua_State* lua) : m_lua(lua) {}

  bool visit_nil() { return Push(lua_pushnil); }
  bool visit_boolean(bool value) { return Push(lua_pushboolean, value); }
  /// One beyond Lua's integers becomes the nearest float, as an integer literal that large does in Lua.
  bool visit_positive_integer(uint64_t value) {
    if (value > static_cast<uint64_t>(LUA_MAXINTEGER)) return Push(lua_pushnumber, static_cast<lua_Number>(value));
    return Push(lua_pushinteger, static_cast<lua_Integer>(value));
  }
  bool visit_negative_integer(int64_t value) { return Push(lua_pushinteger, value); }
  bool visit_float32(float value) { return Push(lua_pushnumber, value); }
  bool visit_float64(double value) { return Push(lua_pushnumber, value); }
  bool visit_str(const char* bytes, uint32_t size) { return Push(lua_pushlstring, bytes, size); }
  bool visit_bin(const char* bytes, uint32_t size) { return Push(lua_pushlstring, bytes, size); }
  bool visit_ext(const char*, uint32_t) { return luaL_error(m_lua, "extension types are not supported"); }

  bool start_array(uint32_t) { return OpenTable() && Push(lua_pushinteger, 1); }
  bool end_array_item() {
    // The stack holds table, position, value. For [7, 8] the first item stores 7 at 1 and leaves
    // position 2, the second stores 8 at 2 and leaves 3.
    const lua_Integer position = lua_tointeger(m_lua, -2);
    lua_rawseti(m_lua, -3, position);
    lua_pop(m_lua, 1);
    return Push(lua_pushinteger, position + 1);
  }
  bool end_array() {
    lua_pop(m_lua, 1);
    return CloseTable();
  }

  bool start_map(uint32_t) { return OpenTable(); }
  bool end_map_value() {
    // Key and value lie above their table. A repeated key keeps the later value, and a nil or NaN
    // key raises a script error.
    lua_rawset(m_lua, -3);
    return true;
  }
  bool end_map() { return CloseTable(); }

  void parse_error(size_t, size_t) { luaL_error(m_lua, "bad data format in input"); }
  void insufficient_bytes(size_t, size_t) { luaL_error(m_lua, "missing bytes in input"); }

 private:
  template <class Pusher, class... Args>
  bool Push(Pusher push, Args... args) {
    push(m_lua, args...);
    return true;
  }

  bool OpenTable() {
    EnterNesting(m_lua, ++m_depth);
    lua_newtable(m_lua);
    return true;
  }

  bool CloseTable() {
    --m_depth;
    return true;
  }

  lua_State* m_lua;
  // The number of containers now open: up in OpenTable, down in CloseTable.
  int m_depth = 0;
};

/// pack(...) -> the values, one after the other.
int Pack(lua_State* lua) {
  luaL_checkany(lua, 1);
  Writer writer(lua);
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) writer.Write(i, 0);
  PushBytes(lua, writer.Bytes());
  return 1;
}

/// unpack(bytes) -> every value in them.
int Unpack(lua_State* lua) {
  const std::string_view bytes = CheckBytes(lua, 1);
  int count = 0;
  // Each parse moves the offset past one value. The bytes 01 a1 61 give 1 at offset 0 and "a" at
  // offset 1, then the loop ends at 3 with two results. Empty input gives none.
  for (size_t offset = 0; offset < bytes.size(); ++count) {
    // Finished values stay on the stack as results, so each further one needs fresh room.
    EnterNesting(lua, 0);
    Reader reader(lua);
    if (!msgpack::parse(bytes.data(), bytes.size(), offset, reader)) return luaL_error(lua, "bad data format in input");
  }
  return count;
}

}  // namespace

int OpenMsgpackModule(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {{"pack", Guarded<Pack>}, {"unpack", Guarded<Unpack>}, {nullptr, nullptr}};
  luaL_newlib(lua, kFunctions);
  return 1;
}

}  // namespace Framework
