// Registers touch and gesture input.
#pragma once

namespace Framework {

void RegisterTouchInput();

}  // namespace Framework
