// The "bson" module: Lua tables to and from BSON documents.
#include <bson/bson.h>

#include <cstdint>
#include <string>
#include <utility>

#include "framework/modules/builtin_modules.h"
#include "framework/modules/codec_support.h"

namespace Framework {
namespace {

/// Not a `unique_ptr`, because a template argument would lose the alignment of `bson_t`.
class Document {
 public:
  Document() = default;
  Document(Document&& other) noexcept : m_document(std::exchange(other.m_document, nullptr)) {}
  ~Document() { bson_destroy(m_document); }

  bson_t* Get() const { return m_document; }

 private:
  bson_t* m_document = bson_new();
};

Document EncodeTable(lua_State* lua, int table, const std::optional<size_t>& length, int depth);

bool AppendNumber(lua_State* lua, bson_t* document, const char* key, int value) {
  if (!lua_isinteger(lua, value)) return BSON_APPEND_DOUBLE(document, key, lua_tonumber(lua, value));
  const lua_Integer whole = lua_tointeger(lua, value);
  return std::in_range<int32_t>(whole) ? BSON_APPEND_INT32(document, key, static_cast<int32_t>(whole))
                                       : BSON_APPEND_INT64(document, key, whole);
}

/// The format's strings must be UTF-8, so any other bytes travel as binary data.
bool AppendString(bson_t* document, const char* key, std::string_view text) {
  if (!std::in_range<int32_t>(text.size())) return false;
  if (bson_utf8_validate(text.data(), text.size(), true)) {
    return bson_append_utf8(document, key, -1, text.data(), static_cast<int>(text.size()));
  }
  return BSON_APPEND_BINARY(document, key, BSON_SUBTYPE_BINARY, reinterpret_cast<const uint8_t*>(text.data()),
                            static_cast<uint32_t>(text.size()));
}

/// A sequence is an array; every other table, the empty one included, is a document.
bool AppendTable(lua_State* lua, bson_t* document, const char* key, int table, int depth) {
  std::optional<size_t> length = SequenceLength(lua, table);
  if (length == 0U) length.reset();
  const Document child = EncodeTable(lua, table, length, depth + 1);
  return length ? BSON_APPEND_ARRAY(document, key, child.Get()) : BSON_APPEND_DOCUMENT(document, key, child.Get());
}

bool TryAppend(lua_State* lua, bson_t* document, const char* key, int value, int depth) {
  switch (lua_type(lua, value)) {
    case LUA_TBOOLEAN:
      return BSON_APPEND_BOOL(document, key, lua_toboolean(lua, value) != 0);
    case LUA_TNUMBER:
      return AppendNumber(lua, document, key, value);
    case LUA_TSTRING:
      return AppendString(document, key, CheckBytes(lua, value));
    case LUA_TTABLE:
      return AppendTable(lua, document, key, value, depth);
    default:
      return false;
  }
}

std::string KeyText(lua_State* lua, int key) {
  if (lua_isinteger(lua, key)) return std::to_string(lua_tointeger(lua, key));
  if (lua_type(lua, key) != LUA_TSTRING) luaL_error(lua, "a %s cannot be a key", luaL_typename(lua, key));
  const std::string_view text = CheckBytes(lua, key);
  if (!bson_utf8_validate(text.data(), text.size(), false)) luaL_error(lua, "a key must be UTF-8 without a zero byte");
  return std::string(text);
}

/// With a `length` the table is written as an array of that many elements.
Document EncodeTable(lua_State* lua, int table, const std::optional<size_t>& length, int depth) {
  EnterNesting(lua, depth);
  Document document;
  const auto append = [&](const std::string& key, int value) {
    if (!TryAppend(lua, document.Get(), key.c_str(), value, depth)) {
      luaL_error(lua, "cannot encode the %s at '%s'", luaL_typename(lua, value), key.c_str());
    }
  };
  if (length) {
    size_t position = 0;
    ForEachElement(lua, table, *length, [&](int value) { append(std::to_string(position++), value); });
  } else {
    ForEachEntry(lua, table, [&](int key, int value) { append(KeyText(lua, key), value); });
  }
  return document;
}

void PushDocument(lua_State* lua, const uint8_t* bytes, size_t size, bool isArray, int depth);

void PushValue(lua_State* lua, const bson_value_t& value, int depth) {
  const auto& data = value.value;
  switch (value.value_type) {
    case BSON_TYPE_NULL:
    case BSON_TYPE_UNDEFINED:
      return lua_pushnil(lua);
    case BSON_TYPE_BOOL:
      return lua_pushboolean(lua, data.v_bool);
    case BSON_TYPE_INT32:
      return lua_pushinteger(lua, data.v_int32);
    case BSON_TYPE_INT64:
      return lua_pushinteger(lua, data.v_int64);
    case BSON_TYPE_DATE_TIME:
      return lua_pushinteger(lua, data.v_datetime);
    case BSON_TYPE_DOUBLE:
      return lua_pushnumber(lua, data.v_double);
    case BSON_TYPE_UTF8:
      return PushBytes(lua, {data.v_utf8.str, data.v_utf8.len});
    case BSON_TYPE_BINARY:
      return PushBytes(lua, {reinterpret_cast<const char*>(data.v_binary.data), data.v_binary.data_len});
    case BSON_TYPE_OID:
      return PushBytes(lua, {reinterpret_cast<const char*>(data.v_oid.bytes), sizeof data.v_oid.bytes});
    case BSON_TYPE_DOCUMENT:
    case BSON_TYPE_ARRAY:
      return PushDocument(lua, data.v_doc.data, data.v_doc.data_len, value.value_type == BSON_TYPE_ARRAY, depth + 1);
    default:
      luaL_error(lua, "BSON type %d is not supported", static_cast<int>(value.value_type));
  }
}

void PushDocument(lua_State* lua, const uint8_t* bytes, size_t size, bool isArray, int depth) {
  EnterNesting(lua, depth);
  bson_iter_t iterator;
  if (!bytes || !bson_iter_init_from_data(&iterator, bytes, size)) luaL_error(lua, "malformed BSON document");
  lua_newtable(lua);
  for (lua_Integer position = 1; bson_iter_next(&iterator); ++position) {
    const bson_value_t* value = bson_iter_value(&iterator);
    if (!value) luaL_error(lua, "malformed BSON document");
    isArray ? lua_pushinteger(lua, position) : PushBytes(lua, bson_iter_key(&iterator));
    PushValue(lua, *value, depth);
    lua_rawset(lua, -3);
  }
  if (iterator.err_off != 0) luaL_error(lua, "malformed BSON document");
}

/// encode(table) -> bytes
int Encode(lua_State* lua) {
  luaL_checktype(lua, 1, LUA_TTABLE);
  const Document document = EncodeTable(lua, 1, std::nullopt, 1);
  PushBytes(lua, {reinterpret_cast<const char*>(bson_get_data(document.Get())), document.Get()->len});
  return 1;
}

/// decode(bytes) -> table
int Decode(lua_State* lua) {
  const std::string_view bytes = CheckBytes(lua, 1);
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  bson_t document;
  if (!bson_init_static(&document, data, bytes.size())) return luaL_error(lua, "malformed BSON document");
  PushDocument(lua, data, bytes.size(), false, 1);
  return 1;
}

}  // namespace

int OpenBsonModule(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {
      {"encode", Guarded<Encode>}, {"decode", Guarded<Decode>}, {nullptr, nullptr}};
  luaL_newlib(lua, kFunctions);
  return 1;
}

}  // namespace Framework
