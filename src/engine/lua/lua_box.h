// Inside the binding: the userdata that stands for a native value in Lua.
#pragma once

#include <lua.hpp>
#include <memory>

#include "engine/base/callback.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/value_io.h"

namespace Engine {

/// A record's bytes follow its box, which is no more than this head of 16 bytes: scripts make records by the thousand
/// in a frame. Every other kind of box has a `Hold` after its head.
struct LuaBox {
  enum class Kind : uint8_t { SceneObject, Shared, Record, Type, Collection, Callback };

  /// What a box of anything but a record refers to.
  struct Hold {
    void* root = nullptr;
    ObjectHandle handle = {};          // Of the scene object that `root` is, or lies in.
    std::shared_ptr<void> owner = {};  // Of `root`, where that is shared.
  };

  /// Tells these userdata from those of other modules, and from finalized ones.
  static constexpr uint32_t kMark = 0x4d426f78;

  /// Null for any other value.
  static LuaBox* At(lua_State* L, int index) {
    auto* box = static_cast<LuaBox*>(lua_touserdata(L, index));
    if (!box) return nullptr;
    const size_t size = lua_rawlen(L, index);
    if (size < sizeof(LuaBox) || box->mark != kMark) return nullptr;
    return box->kind == Kind::Record || size >= sizeof(LuaBox) + sizeof(Hold) ? box : nullptr;
  }
  static LuaBox* At(lua_State* L, int index, Kind kind) {
    LuaBox* box = At(L, index);
    return box && box->kind == kind ? box : nullptr;
  }

  /// Pushes a new one, with no metatable yet. A record's box has room for `record_bytes`.
  static LuaBox& Push(lua_State* L, Kind kind, size_t record_bytes = 0) {
    if (kind == Kind::Record) return *new (lua_newuserdatauv(L, sizeof(LuaBox) + record_bytes, 0)) LuaBox{kind};
    auto* box =
        new (lua_newuserdatauv(L, sizeof(LuaBox) + sizeof(Hold), kind == Kind::Collection ? 1 : 0)) LuaBox{kind};
    new (box + 1) Hold();
    return *box;
  }

  /// The `__gc` of every box that owns something.
  static int Finalize(lua_State* L);

  bool IsInstance() const { return kind <= Kind::Record; }
  /// Whether `root` went with a scene object.
  bool IsDestroyed() const { return kind != Kind::Record && Held().handle.Id() != 0 && !Held().handle.IsAlive(); }
  /// For an instance: whether members of `wanted` apply to it.
  bool IsA(const TypeInfo& wanted) const { return type->IsA(wanted) || Implements(wanted); }
  bool Implements(const TypeInfo& wanted) const;

  /// The native value: an object, a record, a collection or a callback's target.
  void* Root() const { return kind == Kind::Record ? const_cast<LuaBox*>(this + 1) : Held().root; }
  /// Not for a record.
  Hold& Held() const { return *reinterpret_cast<Hold*>(const_cast<LuaBox*>(this + 1)); }

  Kind kind;
  uint32_t mark = kMark;
  union {
    const TypeInfo* type = nullptr;
    const CollectionOps* ops;
    void (*run)(CallbackTarget&, Call&);
  };
};

static_assert(sizeof(LuaBox) == 2 * sizeof(void*));

}  // namespace Engine
