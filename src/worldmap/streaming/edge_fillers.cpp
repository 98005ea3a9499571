/*
 * Surrounds a tile on the map's edge with copies of itself, placed outward from it. An edge tile
 * gets a single line of them, and a corner tile also fills the block between its two lines.
 */
#include "worldmap/streaming/edge_fillers.h"

#include <fmt/core.h>

#include <algorithm>

#include "worldmap/streaming/placed_tiles.h"

namespace WorldMap {
namespace {

constexpr int kFirstFillerLevel = 3;
constexpr int kRows = 3;
constexpr float DefaultSpace = kTileWidth;
constexpr float kFirstCentre = kTileWidth / 2;
constexpr float kLastCentre = kMapSide - kFirstCentre;

/// The way out of the map along one axis: -1 or 1 on an edge, else 0.
float Outward(float centre) {
  // An exact comparison: a centre that is off by any fraction counts as an inner tile.
  if (centre == kFirstCentre) return -1;
  return centre == kLastCentre ? 1 : 0;
}

// Step 0 is one tile out. SideDistance raises step 0 to 1, so its first two steps both land two
// tiles out.
float CornerDistance(int step) { return DefaultSpace * static_cast<float>(step + 1); }

/// The place next to an edge tile stays free.
float SideDistance(int step) { return CornerDistance(std::max(step, 1)); }

}  // namespace

MapObjects EdgeFillers(const MapObjectData& tile, int level) {
  MapObjects fillers;
  if (level < kFirstFillerLevel || level > kLastMapLevel) return fillers;
  const float east = Outward(tile.m_pos.x);
  const float north = Outward(tile.m_pos.z);
  const auto add = [&](const char* kind, int index, float x, float z) {
    // Starts as a full copy, so the filler keeps all the tile's data but its label and position.
    MapObjectData& filler = fillers.emplace_back(tile);
    filler.m_template_id = fmt::format("{}*{}{}", tile.m_template_id, kind, index);
    filler.m_pos = {tile.m_pos.x + east * x, 0, tile.m_pos.z + north * z};
  };

  // Gives 2 columns at level 3, 4 at level 4 and 6 at level 5. The number of rows does not depend
  // on the level.
  const int columns = east == 0 ? 0 : 2 * (level - kFirstFillerLevel + 1);
  const int rows = north == 0 ? 0 : kRows;
  for (int column = 0; column < columns; ++column) {
    add("extraCol", column, SideDistance(column), 0);
    // Runs for corner tiles only, as rows is 0 unless the tile is on a north or south edge too.
    for (int row = 0; row < rows; ++row) add("extraColRow", row, CornerDistance(column), CornerDistance(row));
  }
  for (int row = 0; row < rows; ++row) add("extraRow", row, 0, SideDistance(row));
  return fillers;
}

}  // namespace WorldMap
