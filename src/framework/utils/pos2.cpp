/*
 * Lists the grid point's constructor, fields and operators for reflection; `__mul` and `__div`
 * take the point first and the integer second, and a zero divisor throws as in C++.
 */
#include "framework/utils/pos2.h"

#include "engine/reflect/type.h"

namespace Framework {

void Pos2::Describe(Engine::Type<Pos2>& type) {
  type.Constructor<int32_t, int32_t>()
      .Field("x", &Pos2::x, Engine::kVisibleToLua)
      .Field("y", &Pos2::y, Engine::kVisibleToLua)
      .Operator("__eq", [](Pos2 a, Pos2 b) { return a == b; })
      .Operator("__add", [](Pos2 a, Pos2 b) { return a + b; })
      .Operator("__sub", [](Pos2 a, Pos2 b) { return a - b; })
      .Operator("__mul", [](Pos2 p, int t) { return p * t; })
      .Operator("__div", [](Pos2 p, int t) { return p / t; });
}

}  // namespace Framework
