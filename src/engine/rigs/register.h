// Makes the camera rigs known to content and scripts, and joins the frame.
#pragma once

namespace Engine {

void RegisterRigs();

}  // namespace Engine
