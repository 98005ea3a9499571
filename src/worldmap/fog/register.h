// Registers the fog of war.
#pragma once

namespace WorldMap {

void RegisterFog();

}  // namespace WorldMap
