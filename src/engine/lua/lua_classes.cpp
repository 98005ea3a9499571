#include "engine/lua/lua_classes.h"

#include "engine/base/text.h"
#include "engine/lua/lua_box.h"
#include "engine/lua/lua_call.h"

namespace Engine {
namespace {

/// Its address is the registry key of the map from a class's table to its `TypeInfo`.
const char kClassTables = 0;

void SetField(lua_State* L, int table, const std::string& name) { lua_setfield(L, table, name.c_str()); }

/// Fills the table on top with the members of a class and its bases: an operation as a function, a constant as its
/// value, and a property as a light userdata.
void AddMembers(lua_State* L, const TypeInfo& type, CallStyle style) {
  if (type.base) AddMembers(L, *type.base, style);
  const int table = lua_gettop(L);
  MemberTables& members = type.Members();
  const bool is_static = style == CallStyle::Static;
  for (Property& property : is_static ? members.static_properties : members.properties) {
    lua_pushlightuserdata(L, &property);
    SetField(L, table, property.name);
  }
  for (const Operation& operation : is_static ? members.statics : members.methods) {
    PushOperation(L, operation, style);
    SetField(L, table, operation.name);
  }
  if (!is_static) return;
  for (const Constant& constant : members.constants) {
    LuaWriter writer(L);
    constant.value.WriteTo(writer);
    SetField(L, table, constant.name);
  }
}

/// Pushes what the members table in upvalue 1 has for the key; answers it if that is a property.
const Property* LookUp(lua_State* L) {
  lua_pushvalue(L, 2);
  const bool is_property = lua_rawget(L, lua_upvalueindex(1)) == LUA_TLIGHTUSERDATA;
  return is_property ? static_cast<const Property*>(lua_touserdata(L, -1)) : nullptr;
}

const TypeInfo& ClassOfClosure(lua_State* L) {
  return *static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(2)));
}

template <CallStyle kStyle>
int Index(lua_State* L) {
  const Property* property = LookUp(L);
  return property ? GetProperty(L, *property, kStyle) : 1;
}

template <CallStyle kStyle>
int NewIndex(lua_State* L) {
  if (const Property* property = LookUp(L)) return SetProperty(L, *property, kStyle);
  return luaL_error(L, "%s has no property '%s' to set", ClassOfClosure(L).FullName().c_str(),
                    luaL_tolstring(L, 2, nullptr));
}

int CallClass(lua_State* L) { return Construct(L, ClassOfClosure(L)); }

/// With a metatable and a members table on top of the stack.
void AddMetamethod(lua_State* L, const char* name, lua_CFunction function, const TypeInfo& type) {
  lua_pushvalue(L, -1);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_pushcclosure(L, function, 2);
  lua_setfield(L, -3, name);
}

/// Pushes a metatable and, above it, its members table.
template <CallStyle kStyle>
void PushMetatableAndMembers(lua_State* L, const TypeInfo& type) {
  lua_newtable(L);
  lua_pushboolean(L, false);
  lua_setfield(L, -2, "__metatable");
  lua_pushstring(L, type.FullName().c_str());
  lua_setfield(L, -2, "__name");
  lua_newtable(L);
  AddMembers(L, type, kStyle);
  AddMetamethod(L, "__index", &Index<kStyle>, type);
  AddMetamethod(L, "__newindex", &NewIndex<kStyle>, type);
}

const LuaBox& CheckSceneObject(lua_State* L) {
  const LuaBox* box = LuaBox::At(L, 1, LuaBox::Kind::SceneObject);
  luaL_argexpected(L, box, 1, "Engine.Object");
  return *box;
}

// These three still answer once the object is destroyed.

int IsNull(lua_State* L) {
  lua_pushboolean(L, CheckSceneObject(L).IsDestroyed());
  return 1;
}

int GetInstanceID(lua_State* L) {
  lua_pushinteger(L, CheckSceneObject(L).Held().handle.Id());
  return 1;
}

int SceneObjectToString(lua_State* L) {
  const LuaBox& box = CheckSceneObject(L);
  const char* name = box.IsDestroyed() ? "null" : static_cast<const Object*>(box.Root())->Name().c_str();
  lua_pushfstring(L, "%s (%s)", name, box.type->FullName().c_str());
  return 1;
}

void AddOperators(lua_State* L, const TypeInfo& type) {
  if (type.base) AddOperators(L, *type.base);
  for (const Operation& operation : type.Members().operators) {
    PushOperator(L, operation);
    SetField(L, -2, operation.name);
  }
}

void PushInstanceMetatable(lua_State* L, const TypeInfo& type) {
  ReserveStack(L);
  PushMetatableAndMembers<CallStyle::Method>(L, type);
  if (type.Kind() == TypeKind::SceneObject) {
    constexpr luaL_Reg kLasting[] = {{"IsNull", &IsNull}, {"GetInstanceID", &GetInstanceID}, {}};
    luaL_setfuncs(L, kLasting, 0);
    AddMetamethod(L, "__tostring", &SceneObjectToString, type);
  } else if (type.Kind() == TypeKind::Shared || type.nature.destroy) {
    AddMetamethod(L, "__gc", &LuaBox::Finalize, type);
  }
  lua_pop(L, 1);
  AddOperators(L, type);
}

/// Replaces the table on top with its field `name`, which becomes a new table if there is none.
void Descend(lua_State* L, std::string_view name) {
  lua_pushlstring(L, name.data(), name.size());
  if (lua_rawget(L, -2) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
}

/// Turns the table on top into that of a class.
void MakeClassTable(lua_State* L, const TypeInfo& type) {
  const int table = lua_gettop(L);
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kClassTables);
  lua_pushvalue(L, table);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_rawset(L, -3);
  lua_pop(L, 1);

  // Functions and constants lie in the table itself, so that reaching them runs no metamethod.
  PushMetatableAndMembers<CallStyle::Static>(L, type);
  for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
    if (lua_islightuserdata(L, -1)) continue;
    lua_pushvalue(L, -2);
    lua_pushvalue(L, -2);
    lua_rawset(L, table);
  }
  AddMetamethod(L, "__call", &CallClass, type);
  lua_pop(L, 1);
  lua_setmetatable(L, table);
}

const TypeInfo& CheckType(lua_State* L) {
  const TypeInfo* type = TypeNamedAt(L, 1);
  luaL_argexpected(L, type, 1, "class");
  return *type;
}

int TypeOfClass(lua_State* L) {
  LuaWriter(L).TypeObject(CheckType(L));
  return 1;
}

int IndexTypeObject(lua_State* L) {
  const TypeInfo& type = CheckType(L);
  const std::string_view key = luaL_checkstring(L, 2);
  if (key != "Name" && key != "FullName") return 0;
  LuaWriter(L).Text(key == "Name" ? type.Name() : type.FullName());
  return 1;
}

int TypeObjectToString(lua_State* L) {
  LuaWriter(L).Text(CheckType(L).FullName());
  return 1;
}

}  // namespace

void OpenClasses(lua_State* L) {
  lua_newtable(L);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kClassTables);
  lua_newtable(L);
  for (const TypeInfo* type : TypeInfo::All()) {
    lua_pushvalue(L, -1);
    for (const std::string_view name : Split(type->FullName(), '.')) Descend(L, name);
    MakeClassTable(L, *type);
    lua_pop(L, 1);
  }
  lua_setglobal(L, "Host");
  lua_register(L, "typeof", &TypeOfClass);
}

void SetInstanceMetatable(lua_State* L, const TypeInfo& type) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &type) == LUA_TNIL) {
    lua_pop(L, 1);
    PushInstanceMetatable(L, type);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &type);
  }
  lua_setmetatable(L, -2);
}

void SetTypeObjectMetatable(lua_State* L) {
  SetMetatable(L, "type", {{"__index", &IndexTypeObject}, {"__tostring", &TypeObjectToString}});
}

const TypeInfo* TypeNamedAt(lua_State* L, int index) {
  if (const LuaBox* box = LuaBox::At(L, index, LuaBox::Kind::Type)) return box->type;
  if (!lua_istable(L, index)) return nullptr;
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kClassTables);
  lua_pushvalue(L, index);
  lua_rawget(L, -2);
  const auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  return type;
}

}  // namespace Engine
