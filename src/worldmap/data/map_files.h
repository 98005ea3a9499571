// Reads the map's brief and tile template files, in their binary and their text form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "worldmap/data/tile_data.h"

namespace WorldMap {

/// By the key that `GetDataKey` makes.
using BriefTable = Engine::OrderedMap<std::string, TileSimple>;
/// Templates by tile type id, or placed tiles by data key.
using TileTable = Engine::OrderedMap<std::string, TileData>;

std::string GetDataKey(int x, int y);
/// Throws for a text that is no data key.
Pos2 GetTileXY(std::string_view key);

/// Where the records of one brief file lie: in block (x, y) of blocks that are `width` tiles a side.
struct BriefBlock {
  int x = 0;
  int y = 0;
  int width = 0;
};

/// What the map files hold. A reader throws at the first fault in its file and keeps what it read before it.
struct MapTables {
  /// The first record read for a tile wins.
  void ReadBinaryBrief(std::string_view bytes, BriefBlock block);
  /// A second record for a tile is a fault.
  void ReadTextBrief(std::string_view text, BriefBlock block);
  /// `level` is noted in every object.
  void ReadBinaryTemplates(std::string_view bytes, int level);
  void ReadTextTemplates(std::string_view text, int level);

  /// Listings for debugging the text forms.
  std::string DumpBrief() const;
  std::string DumpTemplates() const;

  BriefTable m_dict_map_tile_brief;
  TileTable m_dict_map_tile_sample_data_tile_plane;
  TileTable m_dict_map_tile_sample_data_adorning;
  TileTable m_dict_map_tile_sample_data_brief;
  TileTable m_dict_map_tile_sample_data_rpgnpc;
};

}  // namespace WorldMap
