// The mountains that stand beyond the map's edge at the far levels of detail.
#pragma once

#include "worldmap/data/tile_data.h"

namespace WorldMap {

/// The fillers that belong to a whole-tile object at `level`; none for an inner tile or outside levels 3 to 5. Several
/// may share a position. Their template ids are only labels.
MapObjects EdgeFillers(const MapObjectData& tile, int level);

}  // namespace WorldMap
