/*
 * Reads the value in one Lua stack slot as native types. The scalar getters take only their own
 * Lua type and leave the rest to the base `Reader`, so Lua's own coercions never apply. Objects,
 * records and collections of native code arrive as `LuaBox` values and are unpacked here. Tables
 * and boxed collections are walked by pushing each element, handing it to a visitor through an
 * `Inner` reader and popping it, so a visitor must leave the stack as high as it found it.
 */
#include "engine/base/error.h"
#include "engine/lua/lua_box.h"
#include "engine/lua/lua_classes.h"
#include "engine/lua/lua_collections.h"
#include "engine/lua/lua_runtime.h"
#include "engine/lua/lua_stack.h"

namespace Engine {
namespace {

constexpr int kMaxNesting = 64;  // A table may contain itself.

}  // namespace

void ReserveStack(lua_State* L) {
  if (!lua_checkstack(L, LUA_MINSTACK)) throw Error("the Lua stack is full");
}

ValueKind LuaReader::Kind() const {
  switch (Type()) {
    case LUA_TNONE:
    case LUA_TNIL:
      return ValueKind::Nil;
    case LUA_TBOOLEAN:
      return ValueKind::Boolean;
    case LUA_TNUMBER:
      // The subtype decides, not the value: 3 is an Integer and 3.0 a Number, though `Integer()`
      // reads both.
      return lua_isinteger(L, m_index) ? ValueKind::Integer : ValueKind::Number;
    case LUA_TSTRING:
      return ValueKind::Text;
    case LUA_TTABLE:
      return ValueKind::Table;
    case LUA_TFUNCTION:
      return ValueKind::Function;
    default:
      return ValueKind::Native;
  }
}

bool LuaReader::Boolean() const { return Type() == LUA_TBOOLEAN ? lua_toboolean(L, m_index) != 0 : Reader::Boolean(); }

int64_t LuaReader::Integer() const {
  // Stays 0 for anything but a number with an exact integer value: 3.0 gives 3 here, while 3.5 and
  // the string "3" go on to the base class.
  int exact = 0;
  // A float with no fraction converts as the base class would convert it.
  const lua_Integer value = Type() == LUA_TNUMBER ? lua_tointegerx(L, m_index, &exact) : 0;
  return exact ? value : Reader::Integer();
}

double LuaReader::Number() const { return Type() == LUA_TNUMBER ? lua_tonumber(L, m_index) : Reader::Number(); }

std::string_view LuaReader::Text() const {
  // `lua_tolstring` would turn a number into a string in its slot, which breaks `lua_next` when
  // the slot holds the key of a running traversal.
  if (Type() != LUA_TSTRING) return Reader::Text();
  size_t size = 0;
  const char* text = lua_tolstring(L, m_index, &size);
  return {text, size};
}

Object* LuaReader::SceneObject(const TypeInfo& type) const {
  const LuaBox* box = LuaBox::At(L, m_index, LuaBox::Kind::SceneObject);
  // Comes before the type test, so a destroyed object reads as null whatever type is asked for.
  if (box && box->IsDestroyed()) return nullptr;
  return box && box->IsA(type) ? static_cast<Object*>(box->Root()) : Reader::SceneObject(type);
}

std::shared_ptr<Shared> LuaReader::SharedObject(const TypeInfo& type) const {
  const LuaBox* box = LuaBox::At(L, m_index, LuaBox::Kind::Shared);
  return box && box->IsA(type) ? std::static_pointer_cast<Shared>(box->Held().owner) : Reader::SharedObject(type);
}

const TypeInfo& LuaReader::TypeObject() const {
  const TypeInfo* type = TypeNamedAt(L, m_index);
  return type ? *type : Reader::TypeObject();
}

void LuaReader::Record(const TypeInfo& type, void* record) const {
  if (const LuaBox* box = LuaBox::At(L, m_index, LuaBox::Kind::Record); box && box->IsA(type)) {
    return type.nature.assign(record, box->Root());
  }
  if (!lua_istable(L, m_index)) Mismatch(type.FullName());
  RecordFromTable(type, record);
}

void LuaReader::RecordFromTable(const TypeInfo& type, void* record) const {
  ReserveStack(L);
  // Looks a member up by name, then by position unless that is 0. With fields x and y, `{2, y =
  // 5}` gives x = 2 from slot 1 and y = 5 by name. A member found neither way keeps the value the
  // record already has.
  const auto take = [&](const std::string& name, lua_Integer position, const Variable& variable) {
    lua_pushlstring(L, name.data(), name.size());
    if (lua_rawget(L, m_index) == LUA_TNIL && position > 0) {
      lua_pop(L, 1);
      lua_rawgeti(L, m_index, position);
    }
    if (!lua_isnil(L, -1)) variable.ops->read(Inner(-1), variable.In(record));
    lua_pop(L, 1);
  };
  lua_Integer position = 0;
  ForEachField(type, [&](const Field& field) { take(field.name, ++position, field.variable); });
  // Properties have no position, and one that shares its name with a field has been read already.
  for (const Property& property : type.Members().properties) {
    if (property.writes_variable && !FindField(type, property.name)) take(property.name, 0, property.variable);
  }
}

void LuaReader::Elements(FunctionRef<void(const Reader&)> visit) const {
  ReserveStack(L);
  if (lua_istable(L, m_index)) {
    // Measured once, before any visit; a hole within the length is visited as nil.
    const auto length = static_cast<lua_Integer>(lua_rawlen(L, m_index));
    for (lua_Integer i = 1; i <= length; ++i, lua_pop(L, 1)) {
      lua_rawgeti(L, m_index, i);
      visit(Inner(-1));
    }
  } else if (const LuaBox* list = CollectionAt(L, m_index, CollectionOps::Kind::List)) {
    for (size_t i = 0; i < list->ops->count(list->Root()); ++i, lua_pop(L, 1)) {
      LuaWriter element(L);
      list->ops->get(list->Root(), Argument(i), element);
      visit(Inner(-1));
    }
  } else {
    Mismatch("list");
  }
}

void LuaReader::Entries(FunctionRef<void(const Reader&, const Reader&)> visit) const {
  ReserveStack(L);
  if (lua_istable(L, m_index)) {
    for (lua_pushnil(L); lua_next(L, m_index); lua_pop(L, 1)) visit(Inner(-2), Inner(-1));
  } else if (const LuaBox* map = CollectionAt(L, m_index, CollectionOps::Kind::Map)) {
    LuaWriter writer(L);
    map->ops->keys(map->Root(), writer);
    Inner(-1).Elements([&](const Reader& key) {
      // Nothing is popped on this path, so `get` must push nothing when it answers false.
      if (!map->ops->get(map->Root(), key, writer)) return;
      visit(key, Inner(-1));
      lua_pop(L, 1);
    });
    lua_pop(L, 1);
  } else {
    Mismatch("table");
  }
}

std::shared_ptr<void> LuaReader::SharedCollection(const CollectionOps& ops) const {
  const LuaBox* box = LuaBox::At(L, m_index, LuaBox::Kind::Collection);
  return box && box->ops == &ops ? box->Held().owner : nullptr;
}

std::shared_ptr<ScriptValue> LuaReader::Script() const { return LuaRuntime::Of(L).Hold(L, m_index); }

std::shared_ptr<CallbackTarget> LuaReader::NativeCallback() const {
  // The order matters: `lua_getupvalue` pushes only when it succeeds, so both early exits leave
  // the stack level. After the pop the closure still keeps the box alive.
  if (!lua_iscfunction(L, m_index) || !lua_getupvalue(L, m_index, 1)) return nullptr;
  const LuaBox* box = LuaBox::At(L, -1, LuaBox::Kind::Callback);
  lua_pop(L, 1);
  return box ? std::static_pointer_cast<CallbackTarget>(box->Held().owner) : nullptr;
}

std::string LuaReader::Found() const {
  const LuaBox* box = LuaBox::At(L, m_index);
  // Lua's own name for an empty slot would be "no value".
  if (!box) return lua_isnone(L, m_index) ? "nil" : luaL_typename(L, m_index);
  if (!box->IsInstance()) return box->kind == LuaBox::Kind::Type ? "type" : "collection";
  return (box->IsDestroyed() ? "a destroyed " : "") + box->type->FullName();
}

// The index is made absolute, so later pushes do not shift what the reader sees. The depth limit
// ends the walk of a table that contains itself with an error, before the native stack runs out.
LuaReader LuaReader::Inner(int from_top) const {
  if (m_depth >= kMaxNesting) throw Error("tables are nested more than {} deep", kMaxNesting);
  return {L, lua_absindex(L, from_top), m_depth + 1};
}

}  // namespace Engine
