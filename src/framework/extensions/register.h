// Registers the engine extensions.
#pragma once

namespace Framework {

void RegisterExtensions();

}  // namespace Framework
