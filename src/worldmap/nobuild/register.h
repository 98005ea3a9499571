// Registers the lists of no-build cells.
#pragma once

namespace WorldMap {

void RegisterNoBuild();

}  // namespace WorldMap
