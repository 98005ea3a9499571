/*
 * Turns the brief of map tiles into world objects around a centre and answers queries for those in
 * a rectangle. ReadData first picks tiles from the brief. Near levels then clone per-tile
 * templates and carry over what already stands, while far levels build one object per tile from
 * scratch. The two kinds are not mixed in one result: filling one empties the other. The range
 * queries read whatever the last ReadData left.
 */
#include "worldmap/streaming/placed_tiles.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/log.h"

namespace WorldMap {
namespace {

using Tiles = std::vector<const TileSimple*>;
using Placement = void (*)(TileData& objects, const TileSimple& tile);

/// Half the side, in tiles and rounded up, of the ring of three by three pieces of that width.
int64_t Reach(float pieceWidth) { return Engine::Mathf::CeilToInt(3 * std::ceil(pieceWidth / kTileWidth) * 0.5f); }

/// The tiles of the brief from `before` tiles south-west of `centre` to `after` north-east of it, x outer.
Tiles TilesAround(const BriefTable& brief, Pos2 centre, int64_t before, int64_t after) {
  Tiles tiles;
  // Looking up each cell is used while the square has no more cells than the brief has tiles: a
  // side of 5 needs at least 25 tiles. The product is taken in double because it could overflow
  // int64_t. A reach of 0 gives before = after = -1, and both ways then find no tile.
  if (const auto side = static_cast<double>(before + after + 1); side * side <= static_cast<double>(brief.size())) {
    for (int64_t x = centre.x - before; x <= centre.x + after; ++x) {
      for (int64_t y = centre.y - before; y <= centre.y + after; ++y) {
        if (const TileSimple* tile = brief.Find(GetDataKey(static_cast<int>(x), static_cast<int>(y))))
          tiles.push_back(tile);
      }
    }
    return tiles;
  }
  // The square is larger than the map.
  const auto within = [&](int64_t coordinate, int middle) {
    return coordinate >= middle - before && coordinate <= middle + after;
  };
  for (const auto& [key, tile] : brief) {
    if (within(tile.m_x, centre.x) && within(tile.m_y, centre.y)) tiles.push_back(&tile);
  }
  // Restores the x-then-y order of the lookup above, so the result does not depend on which way
  // was taken.
  std::ranges::sort(tiles, {}, [](const TileSimple* tile) { return std::tie(tile->m_x, tile->m_y); });
  return tiles;
}

void PlaceTurned(TileData& objects, const TileSimple& tile) {
  objects.GenerateMapObjectData(tile.m_x, tile.m_y, tile.m_tile_rot, kTileWidth, tile.m_enable_bridge,
                                tile.m_river_flow_direction);
}

void PlaceUnturned(TileData& objects, const TileSimple& tile) {
  objects.GenerateRpgNpcData(tile.m_x, tile.m_y, kTileWidth);
}

// Builds the new table beside the old one, so tiles that left the square drop out at the final
// move. Keys hold only coordinates: a tile placed earlier keeps its objects even if its id or
// rotation in the brief has changed since.
void Replace(TileTable& placed, const Tiles& tiles, const TileTable& templates, Placement place) {
  TileTable next;
  for (const TileSimple* tile : tiles) {
    const std::string key = GetDataKey(tile->m_x, tile->m_y);
    if (const TileData* kept = placed.Find(key)) {
      next.Add(key, *kept);
    } else if (const TileData* sample = templates.Find(tile->m_tile_id)) {
      // `place` writes to the tile's objects, so it gets a deep clone and the shared template
      // stays as it was.
      place(next.Add(key, sample->DeepClone()), *tile);
    } else {
      // The tile gets no entry, so the next call tries it again.
      Engine::Log::Info("{}", tile->m_tile_id);
    }
  }
  placed = std::move(next);
}

// An id of 12 at level 3 becomes the single object `12_lod3.prefab`.
TileTable WholeTiles(const Tiles& tiles, int level) {
  TileTable table;
  for (const TileSimple* tile : tiles) {
    table.Add(GetDataKey(tile->m_x, tile->m_y),
              TileData({{.m_template_id = fmt::format("{}_lod{}.prefab", tile->m_tile_id, level),
                         .m_pos = tile->GetWorldPos(),
                         .m_rot_y = tile->m_tile_rot,
                         .m_river_flow_direction = false,
                         .m_lod = level}}));
  }
  return table;
}

MapObjects InRange(std::initializer_list<const TileTable*> tables, const Engine::Rect& range) {
  MapObjects objects;
  for (const TileTable* table : tables) {
    for (const auto& [key, tile] : *table)
      std::ranges::move(tile.GetMapObjDataInRange(range), std::back_inserter(objects));
  }
  return objects;
}

}  // namespace

void PlacedTiles::ReadData(const MapTables& tables, Pos2 centre, int level, float pieceWidth, float planeWidth) {
  if (level < 0 || level > kLastMapLevel) return;
  const BriefTable& brief = tables.m_dict_map_tile_brief;
  const int64_t reach = Reach(pieceWidth);
  m_current_map_data_tile_detail.Clear();
  m_current_map_data_tile_brief.Clear();

  if (level < kFirstWholeTileLevel) {
    // A piece one tile wide has reach 2, which takes 1 tile on each side, 3 x 3 in all; two tiles
    // wide gives reach 3 and 5 x 5.
    const Tiles near = TilesAround(brief, centre, reach - 1, reach - 1);
    const Tiles underPlanes = TilesAround(brief, centre, Reach(planeWidth) - 1, Reach(planeWidth) - 1);
    Replace(m_current_map_data_adorning, near, tables.m_dict_map_tile_sample_data_adorning, PlaceTurned);
    Replace(m_current_map_data_tile_plane, underPlanes, tables.m_dict_map_tile_sample_data_tile_plane, PlaceTurned);
    Replace(m_current_map_data_rpgnpc, near, tables.m_dict_map_tile_sample_data_rpgnpc, PlaceUnturned);
    return;
  }

  m_current_map_data_adorning.Clear();
  m_current_map_data_rpgnpc.Clear();
  // Levels 3 and 5 keep the planes that a near level left.
  if (level == 2 || level == 4) m_current_map_data_tile_plane.Clear();
  TileTable& target = level == kLastMapLevel ? m_current_map_data_tile_brief : m_current_map_data_tile_detail;
  // The extra tile to the south-west makes the side even: reach 2 gives 4 x 4.
  target = WholeTiles(TilesAround(brief, centre, reach, reach - 1), level);
}

MapObjects PlacedTiles::GetDataInRange(const Engine::Rect& range) const {
  return InRange({&m_current_map_data_adorning, &m_current_map_data_tile_detail, &m_current_map_data_tile_brief},
                 range);
}

MapObjects PlacedTiles::GetTilePlaneDataInRange(const Engine::Rect& range) const {
  return InRange({&m_current_map_data_tile_plane}, range);
}

MapObjects PlacedTiles::GetTileRpgNpcDataInRange(const Engine::Rect& range) const {
  return InRange({&m_current_map_data_rpgnpc}, range);
}

// Levels 0 and 1 and those out of range get the level 5 table, which is empty unless level 5 was
// the last one read.
const TileTable& PlacedTiles::GetMapDataTile(int level) const {
  return level >= kFirstWholeTileLevel && level < kLastMapLevel ? m_current_map_data_tile_detail
                                                                : m_current_map_data_tile_brief;
}

}  // namespace WorldMap
