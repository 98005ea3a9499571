// Reads the map's brief and tile template files, in their binary and their text form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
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

/// A fault in a map file: the record, field and, in the binary form, byte at which it lies, and what is wrong there.
class MapFileError : public Engine::Error {
 public:
  MapFileError(std::string where, std::string problem, size_t reached = 0);

  /// "record 7 (tile 7_0), field names, byte 312"; records count from 0.
  const std::string& Where() const { return m_where; }
  const std::string& Problem() const { return m_problem; }
  /// Bytes read before the fault.
  size_t Reached() const { return m_reached; }

 private:
  std::string m_where;
  std::string m_problem;
  size_t m_reached;
};

/// Where the record of a tile came from.
struct TileOrigin {
  std::string file;
  int record = 0;
};

/// How many records the last brief held, in rows of how many tiles (the block width for the text form).
struct BriefSize {
  int count = 0;
  int rowWidth = 0;
};

/// What the map files hold. A reader throws a `MapFileError` at the first fault in its file and keeps what it read
/// before it.
struct MapTables {
  /// The first record read for a tile wins. `file` is only noted in `m_brief_origin`.
  void ReadBinaryBrief(std::string_view bytes, BriefBlock block, std::string_view file = {});
  /// A second record for a tile is a fault.
  void ReadTextBrief(std::string_view text, BriefBlock block, std::string_view file = {});
  /// `level` is noted in every object.
  void ReadBinaryTemplates(std::string_view bytes, int level);
  void ReadTextTemplates(std::string_view text, int level);
  void ClearBrief();

  /// Listings for debugging the text forms.
  std::string DumpBrief() const;
  std::string DumpTemplates() const;

  BriefTable m_dict_map_tile_brief;
  Engine::OrderedMap<std::string, TileOrigin> m_brief_origin;  // by the same key
  BriefSize m_last_brief;
  size_t m_binary_end = 0;  // where the last binary read stopped
  TileTable m_dict_map_tile_sample_data_tile_plane;
  TileTable m_dict_map_tile_sample_data_adorning;
  TileTable m_dict_map_tile_sample_data_brief;
  TileTable m_dict_map_tile_sample_data_rpgnpc;
};

}  // namespace WorldMap
