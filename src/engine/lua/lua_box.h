// Inside the binding: the userdata that stands for a native value in Lua.
#pragma once

#include <lua.hpp>
#include <memory>

#include "engine/base/callback.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/value_io.h"

namespace Engine {

/// A record's bytes follow its box.
struct LuaBox {
  enum class Kind { SceneObject, Shared, Record, Type, Collection, Callback };

  /// Tells these userdata from those of other modules, and from finalized ones.
  static constexpr uint64_t kMark = 0x4d61726368426f78;

  /// Null for any other value.
  static LuaBox* At(lua_State* L, int index) {
    auto* box = static_cast<LuaBox*>(lua_touserdata(L, index));
    return box && lua_rawlen(L, index) >= sizeof(LuaBox) && box->mark == kMark ? box : nullptr;
  }
  static LuaBox* At(lua_State* L, int index, Kind kind) {
    LuaBox* box = At(L, index);
    return box && box->kind == kind ? box : nullptr;
  }

  /// Pushes a new one, with no metatable yet.
  static LuaBox& Push(lua_State* L, Kind kind, size_t extra_bytes = 0) {
    return *new (lua_newuserdatauv(L, sizeof(LuaBox) + extra_bytes, kind == Kind::Collection ? 1 : 0)) LuaBox{kind};
  }

  /// The `__gc` of every box that owns something.
  static int Finalize(lua_State* L);

  bool IsInstance() const { return kind <= Kind::Record; }
  /// Whether `root` went with a scene object.
  bool IsDestroyed() const { return handle.Id() != 0 && !handle.IsAlive(); }
  /// For an instance: whether members of `wanted` apply to it.
  bool IsA(const TypeInfo& wanted) const { return type->IsA(wanted) || Implements(wanted); }
  bool Implements(const TypeInfo& wanted) const;

  Kind kind;
  uint64_t mark = kMark;
  void* root = nullptr;
  ObjectHandle handle = {};  // Of the scene object that `root` is, or lies in.
  union {
    const TypeInfo* type = nullptr;
    const CollectionOps* ops;
    void (*run)(CallbackTarget&, Call&);
  };
  std::shared_ptr<void> owner = {};  // Of `root`, where that is shared.
};

}  // namespace Engine
