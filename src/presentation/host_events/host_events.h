// Hands native callbacks to the scripts, which keep them by event type.
#pragma once

#include "engine/lua/lua_value.h"

namespace Presentation {

using HostEventHandler = Engine::Callback<void(Engine::LuaValue, Engine::LuaValue, Engine::LuaValue)>;

/// These call `game.registerHostEvent` and `game.unRegisterHostEvent`. Each throws while its function is missing, and
/// keeps it once it is found, even if the scripts replace it.
void RegistEventToLua(int type, const HostEventHandler& callback);
void RemoveEventToLua(int type, const HostEventHandler& callback);

}  // namespace Presentation
