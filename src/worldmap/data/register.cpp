/*
 * Makes the map's classes known to the engine's reflection by name. `TileMapHelper` has its fields
 * listed here, while `MapObjectData` and `ProvinceName` list theirs in their own `Describe`.
 */
#include "worldmap/data/register.h"

#include "engine/reflect/type.h"
#include "worldmap/data/provinces.h"
#include "worldmap/data/tile_map_helper.h"

namespace WorldMap {

void RegisterMapData() {
  Engine::Register<MapObjectData>("MapObjectData");
  Engine::Register<ProvinceName>("ProvinceName");
  Engine::Register<TileMapHelper, Engine::Behaviour>("TileMapHelper")
      .Field("tile_row", &TileMapHelper::tile_row)
      .Field("tile_col", &TileMapHelper::tile_col)
      .Field("tile_size", &TileMapHelper::tile_size)
      .Field("gridColor", &TileMapHelper::gridColor)
      .Field("currentTile", &TileMapHelper::currentTile);
}

}  // namespace WorldMap
