// Registers the coordinate conversions.
#pragma once

namespace WorldMap {

void RegisterCoords();

}  // namespace WorldMap
