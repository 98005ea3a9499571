// Registers the level-of-detail hub and its listeners.
#pragma once

namespace WorldMap {

void RegisterLod();

}  // namespace WorldMap
