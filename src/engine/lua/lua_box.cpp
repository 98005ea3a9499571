/*
 * Releases what a box owns when Lua collects it, and tests a live object against a type.
 */
#include "engine/lua/lua_box.h"

namespace Engine {

int LuaBox::Finalize(lua_State* L) {
  LuaBox* box = At(L, 1);
  if (!box) return 0;
  // Cleared first, so At gives null from here on and a second call does nothing.
  box->mark = 0;
  if (box->kind == Kind::Record) {
    if (box->type->nature.destroy) box->type->nature.destroy(box->Root());
  } else {
    box->Held().~Hold();
  }
  return 0;
}

bool LuaBox::Implements(const TypeInfo& wanted) const {
  if (kind == Kind::Shared) return wanted.Holds(*static_cast<const Shared*>(Held().root));
  return kind == Kind::SceneObject && !IsDestroyed() && wanted.Holds(*static_cast<const Object*>(Held().root));
}

}  // namespace Engine
