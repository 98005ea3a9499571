/*
 * Gathers the cells on which building is forbidden, either by asking `NoBuildData` about each cell
 * of a tile or by taking them one at a time. The lists keep the order in which cells arrive and do
 * not filter duplicates.
 */
#include "worldmap/nobuild/no_build_grids.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "worldmap/coords/map_frames.h"
#include "worldmap/nobuild/no_build_data.h"

namespace WorldMap {

void NoBuildGrids::Describe(Engine::Type<NoBuildGrids>& type) {
  type.Constructor<int, int>()
      .Method("AddGrid", &NoBuildGrids::AddGrid)
      .Method("CreateMesh", &NoBuildGrids::CreateMesh)
      .Property("TileX", &NoBuildGrids::TileX)
      .Property("TileY", &NoBuildGrids::TileY)
      .ReadOnly("Grids", &NoBuildGrids::m_grids);
}

void NoBuildGrids::Collect(NoBuildData& data, int mapWidth) {
  constexpr auto kCells = static_cast<int64_t>(kTileWidth);
  const int64_t row = kCells * mapWidth;
  // If a tile were 4 cells wide on a map of 5 tiles a row, `row` would be 20 and tile (2, 1) would
  // start at 4 * (2 + 20) = 88, which is x 8 in row 4.
  const int64_t first = kCells * (m_tileX + row * m_tileY);
  for (int64_t east = 0; east < kCells; ++east) {
    for (int64_t north = 0; north < kCells; ++north) {
      const auto cell = static_cast<int>(first + east + north * row);
      if (data.IsGridNoBuild(cell)) AddGrid(cell);
    }
  }
}

void NoBuildObject::Describe(Engine::Type<NoBuildObject>& type) {
  type.Field("m_grids", &NoBuildObject::m_grids)
      .Field("m_minGrid", &NoBuildObject::m_minGrid)
      .Field("m_maxGrid", &NoBuildObject::m_maxGrid)
      .Method("AddGrid", &NoBuildObject::AddGrid)
      .ReadOnly("Grids", &NoBuildObject::m_grids)
      .ReadOnly("MinGrid", &NoBuildObject::m_minGrid)
      .ReadOnly("MaxGrid", &NoBuildObject::m_maxGrid);
}

// The minimum starts at the largest int and the maximum at the smallest, so the first cell becomes
// both. While the list is empty, the two are therefore crossed.
void NoBuildObject::AddGrid(int cell) {
  m_minGrid = std::min(m_minGrid, cell);
  m_maxGrid = std::max(m_maxGrid, cell);
  m_grids.push_back(cell);
}

void NoBuildObjects::Describe(Engine::Type<NoBuildObjects>& type) {
  type.Field("NoBuildObjectList", &NoBuildObjects::NoBuildObjectList, Engine::kVisibleToLua);
}

}  // namespace WorldMap
