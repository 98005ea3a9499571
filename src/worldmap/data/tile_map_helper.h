// Marks the tile grid in a scene that is being authored. It does nothing in the game.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {

class TileMapHelper : public Engine::Behaviour {
 public:
  int tile_row = kMapTiles;
  int tile_col = kMapTiles;
  int tile_size = static_cast<int>(kTileWidth);
  Engine::Color gridColor{1, 0, 0, 1};
  Engine::Ref<Engine::GameObject> currentTile;
};

}  // namespace WorldMap
