// Inside the binding: a Lua stack as a `Reader` and as a `Writer`. Neither runs a metamethod.
#pragma once

#include <lua.hpp>

#include "engine/reflect/member.h"

namespace Engine {

/// Room for a handful of values; throws when the stack is full.
void ReserveStack(lua_State* L);

/// Makes the tables that keep one object one Lua value.
void OpenObjectCaches(lua_State* L);

class LuaReader final : public Reader {
 public:
  /// `index` is absolute.
  LuaReader(lua_State* L, int index, int depth = 0) : L(L), m_index(index), m_depth(depth) {}
  /// `type` is what `lua_type` answers there, so that reading need not ask again.
  void MoveTo(int index, int type) {
    m_index = index;
    m_type = type;
  }

  ValueKind Kind() const override;
  bool Boolean() const override;
  int64_t Integer() const override;
  double Number() const override;
  std::string_view Text() const override;
  Object* SceneObject(const TypeInfo& type) const override;
  std::shared_ptr<Shared> SharedObject(const TypeInfo& type) const override;
  const TypeInfo& TypeObject() const override;
  void Record(const TypeInfo& type, void* record) const override;
  void Elements(FunctionRef<void(const Reader&)> visit) const override;
  void Entries(FunctionRef<void(const Reader&, const Reader&)> visit) const override;
  std::shared_ptr<void> SharedCollection(const CollectionOps& ops) const override;
  std::shared_ptr<ScriptValue> Script() const override;
  std::shared_ptr<CallbackTarget> NativeCallback() const override;
  std::string Found() const override;

 private:
  static constexpr int kUnknownType = LUA_TNONE - 1;

  int Type() const {
    if (m_type == kUnknownType) m_type = lua_type(L, m_index);
    return m_type;
  }
  /// Reads a value that was pushed on the way into this one.
  LuaReader Inner(int from_top) const;
  void RecordFromTable(const TypeInfo& type, void* record) const;

  lua_State* L;
  int m_index;
  int m_depth;
  mutable int m_type = kUnknownType;
};

class LuaWriter final : public Writer {
 public:
  /// `owner` is the index of the instance whose member is being read, or 0.
  explicit LuaWriter(lua_State* L, int owner = 0) : L(L), m_owner(owner) {}

  /// How many values it has pushed.
  int Count() const { return m_count; }

  void Nil() override { lua_pushnil(Next()); }
  void Boolean(bool value) override { lua_pushboolean(Next(), value); }
  void Integer(int64_t value) override { lua_pushinteger(Next(), value); }
  void Number(double value) override { lua_pushnumber(Next(), value); }
  void Text(std::string_view value) override { lua_pushlstring(Next(), value.data(), value.size()); }
  void SceneObject(const Object* object) override;
  void SharedObject(const Shared* object, const TypeInfo& declared) override;
  void TypeObject(const TypeInfo& type) override;
  void Record(const TypeInfo& type, const void* record) override;
  void Collection(const CollectionOps& ops, std::shared_ptr<void> collection) override;
  void LiveCollection(const CollectionOps& ops, void* collection) override;
  void Script(const ScriptValue& value) override;
  void NativeCallback(std::shared_ptr<CallbackTarget> target, void (*run)(CallbackTarget&, Call&)) override;

 private:
  lua_State* Next() {
    if (++m_count > kWithoutReserving) ReserveStack(L);
    return L;
  }

  static constexpr int kWithoutReserving = 4;

  lua_State* L;
  int m_owner;
  int m_count = 0;
};

}  // namespace Engine
