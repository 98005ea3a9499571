// Registers the records of the map's content.
#pragma once

namespace WorldMap {

void RegisterMapData();

}  // namespace WorldMap
