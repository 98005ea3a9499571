// Registers the components that pass events on to the scripts.
#pragma once

namespace Framework {

void RegisterRelays();

}  // namespace Framework
