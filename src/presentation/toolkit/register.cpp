/*
 * Puts `LuaHelper` into the engine's type registry under its own name.
 */
#include "presentation/toolkit/register.h"

#include "engine/reflect/type.h"
#include "presentation/toolkit/lua_helper.h"

namespace Presentation {

void RegisterToolkit() { Engine::Register<LuaHelper>("LuaHelper"); }

}  // namespace Presentation
