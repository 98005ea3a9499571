// The engine's and packages' types that scripts expect to reach. The binding needs no list; scripts may read these.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Framework {

struct QuilGenConfig {
  using TypeList = std::vector<const Engine::TypeInfo*>;

  static void Describe(Engine::Type<QuilGenConfig>& type);

  /// Classes that Lua calls, and callback types that a Lua function may stand for.
  static TypeList& LuaCallHost();
  static TypeList& HostCallLua();
};

}  // namespace Framework
