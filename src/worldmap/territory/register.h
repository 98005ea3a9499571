// Makes the territory lines known to content and scripts.
#pragma once

namespace WorldMap {

void RegisterTerritory();

}  // namespace WorldMap
