/*
 * Pushes engine values onto the Lua stack as boxes, so that scripts can hold objects, types,
 * records, collections and callbacks. A value with an identity goes through ReplaceWithCached, so
 * pushing it again while its first Lua value lives gives that same value. Records and live
 * collections get a new box on each push. OpenObjectCaches has to run on a state before the first
 * cached push, which indexes the table it makes.
 */
#include "engine/lua/lua_box.h"
#include "engine/lua/lua_call.h"
#include "engine/lua/lua_classes.h"
#include "engine/lua/lua_collections.h"
#include "engine/lua/lua_runtime.h"
#include "engine/lua/lua_stack.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

/// Its address is the registry key of a table with weak values. Scene objects are in it by instance id, native
/// callbacks by identity, and everything else by address.
const char kCache = 0;

/// With a key on top of the stack, replaces it with the cached value, which `make` pushes if there is none.
template <class Make>
void ReplaceWithCached(lua_State* L, const Make& make) {
  // The key stays at `key` and the cache table sits above it. `make` has to leave its value on
  // top; the final settop drops the rest.
  const int key = lua_gettop(L);
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kCache);
  lua_pushvalue(L, key);
  if (lua_rawget(L, key + 1) == LUA_TNIL) {
    lua_pop(L, 1);
    make();
    lua_pushvalue(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, key + 1);
  }
  lua_replace(L, key);
  lua_settop(L, key);
}

/// Of a scene object, a shared object or a type.
LuaBox::Hold& PushInstance(lua_State* L, LuaBox::Kind kind, const TypeInfo& type, const void* root) {
  // The caller sets the metatable, and fills in the handle or the owner through the returned
  // reference.
  LuaBox& box = LuaBox::Push(L, kind);
  box.type = &type;
  box.Held().root = const_cast<void*>(root);
  return box.Held();
}

LuaBox::Hold& PushCollection(lua_State* L, const CollectionOps& ops, void* collection) {
  LuaBox& box = LuaBox::Push(L, LuaBox::Kind::Collection);
  box.ops = &ops;
  box.Held().root = collection;
  SetCollectionMetatable(L, ops.kind);
  return box.Held();
}

int RunNativeCallback(lua_State* L) {
  return Translate(L, "native callback", [L] {
    const LuaBox& box = Require(LuaBox::At(L, lua_upvalueindex(1), LuaBox::Kind::Callback), "the callback");
    LuaCall call(L, 1);
    box.run(*static_cast<CallbackTarget*>(box.Root()), call);
    return call.ResultCount();
  });
}

}  // namespace

void OpenObjectCaches(lua_State* L) {
  // The second table is the metatable of the first. Weak values let a box that no script holds be
  // collected; the next push then makes a new one.
  lua_newtable(L);
  lua_newtable(L);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kCache);
}

void LuaWriter::SceneObject(const Object* object) {
  // Tested before the lookup, so a destroyed object becomes nil even while its box is still
  // cached.
  if (!object || object->IsDestroyed()) return Nil();
  lua_pushinteger(Next(), object->InstanceId());
  ReplaceWithCached(L, [&] {
    PushInstance(L, LuaBox::Kind::SceneObject, object->GetType(), object).handle = object->Handle();
    const bool described = object->GetType().IsRegistered();
    SetInstanceMetatable(L, described ? object->GetType() : TypeOf<Component>());
  });
}

void LuaWriter::SharedObject(const Shared* object, const TypeInfo& declared) {
  if (!object) return Nil();
  lua_pushlightuserdata(Next(), const_cast<Shared*>(object));
  ReplaceWithCached(L, [&] {
    const TypeInfo& type = DynamicTypeOf(*object, declared);
    // The box shares ownership, so the address that serves as the key cannot pass to another
    // object while the entry stands.
    std::shared_ptr<Shared> owner = const_cast<Shared*>(object)->shared_from_this();
    PushInstance(L, LuaBox::Kind::Shared, type, object).owner = std::move(owner);
    SetInstanceMetatable(L, type);
  });
}

void LuaWriter::TypeObject(const TypeInfo& type) {
  lua_pushlightuserdata(Next(), const_cast<TypeInfo*>(&type));
  ReplaceWithCached(L, [&] {
    PushInstance(L, LuaBox::Kind::Type, type, &type);
    SetTypeObjectMetatable(L);
  });
}

void LuaWriter::Record(const TypeInfo& type, const void* record) {
  if (type.Kind() != TypeKind::Record) throw Error("a {} cannot be copied to a script", type.FullName());
  LuaBox& box = LuaBox::Push(Next(), LuaBox::Kind::Record, type.nature.record_size);
  box.type = &type;
  type.nature.construct(box.Root(), record);
  SetInstanceMetatable(L, type);
}

void LuaWriter::Collection(const CollectionOps& ops, std::shared_ptr<void> collection) {
  lua_pushlightuserdata(Next(), collection.get());
  ReplaceWithCached(L, [&] { PushCollection(L, ops, collection.get()).owner = collection; });
}

void LuaWriter::LiveCollection(const CollectionOps& ops, void* collection) {
  LuaBox::Hold& view = PushCollection(Next(), ops, collection);
  // The view takes the owner's handle unless that is a record, and its user value keeps the
  // owner's box from being collected before the view.
  if (const LuaBox* owner = m_owner ? LuaBox::At(L, m_owner) : nullptr) {
    if (owner->kind != LuaBox::Kind::Record) view.handle = owner->Held().handle;
    lua_pushvalue(L, m_owner);
    lua_setiuservalue(L, -2, 1);
  }
}

void LuaWriter::Script(const ScriptValue& value) { LuaRuntime::Of(L).Push(Next(), value); }

void LuaWriter::NativeCallback(std::shared_ptr<CallbackTarget> target, void (*run)(CallbackTarget&, Call&)) {
  // The key is the bytes of the identity, so two targets with equal identities share one function.
  lua_pushlstring(Next(), reinterpret_cast<const char*>(target->identity.data()), sizeof(target->identity));
  ReplaceWithCached(L, [&] {
    LuaBox& box = LuaBox::Push(L, LuaBox::Kind::Callback);
    box.run = run;
    box.Held().root = target.get();
    box.Held().owner = target;
    SetMetatable(L, "native callback", {{"__gc", &LuaBox::Finalize}});
    // The closure is what gets cached, and its upvalue keeps the box alive.
    lua_pushcclosure(L, &RunNativeCallback, 1);
  });
}

}  // namespace Engine
