// The objects of the tiles around the view centre, placed in the world for one level of detail.
#pragma once

#include "worldmap/data/map_files.h"

namespace WorldMap {

/// Levels 0 and 1 show a tile's single objects; from level 2 on a tile is one object.
constexpr int kFirstWholeTileLevel = 2;
constexpr int kLastMapLevel = 5;

class PlacedTiles {
 public:
  /// Places as many tiles around `centre` as the piece widths call for, keeping those that are placed already.
  /// A level outside 0 to 5 changes nothing.
  void ReadData(const MapTables& tables, Pos2 centre, int level, float pieceWidth, float planeWidth);

  /// Groves, then whole-tile objects.
  MapObjects GetDataInRange(const Engine::Rect& range) const;
  MapObjects GetTilePlaneDataInRange(const Engine::Rect& range) const;
  MapObjects GetTileRpgNpcDataInRange(const Engine::Rect& range) const;

  /// The whole-tile objects that `level` shows.
  const TileTable& GetMapDataTile(int level) const;
  const TileTable& Planes() const { return m_current_map_data_tile_plane; }

 private:
  TileTable m_current_map_data_adorning;
  TileTable m_current_map_data_tile_plane;
  TileTable m_current_map_data_rpgnpc;
  TileTable m_current_map_data_tile_detail;  // Levels 2 to 4.
  TileTable m_current_map_data_tile_brief;   // Level 5.
};

}  // namespace WorldMap
