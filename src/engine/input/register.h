// Describes input to Lua, and joins it to the frame.
#pragma once

namespace Engine {

void RegisterInput();

}  // namespace Engine
