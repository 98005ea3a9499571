// Registers the Lua host.
#pragma once

namespace Framework {

void RegisterHost();

}  // namespace Framework
