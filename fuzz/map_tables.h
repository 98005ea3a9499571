// The map's two data files, the brief and the tile templates, in either form. An input is one byte that picks the file,
// even for the brief and odd for the templates, and then the file; the other file is a good one, read beforehand.
#pragma once

#include <stdexcept>

#include "engine/math/geometry.h"
#include "support.h"
#include "worldmap/coords/map_frames.h"
#include "worldmap/data/map_files.h"
#include "worldmap/streaming/placed_tiles.h"

namespace Fuzz {

struct MapForm {
  bool binary = false;
  std::string brief;
  std::string templates;
};

inline void Read(const MapForm& form, WorldMap::MapTables& tables, bool brief, std::string_view bytes) {
  if (brief) return form.binary ? tables.ReadBinaryBrief(bytes, {0, 0, 40}) : tables.ReadTextBrief(bytes, {0, 0, 2});
  form.binary ? tables.ReadBinaryTemplates(bytes, 0) : tables.ReadTextTemplates(bytes, 0);
}

inline std::vector<std::string> MapSeeds(const MapForm& form) {
  return {std::string(1, '\0') + form.brief, std::string(1, '\1') + form.templates};
}

/// What was read before a fault stays in use, so the tiles are placed whether or not the file was refused.
inline void UseMap(const MapForm& form, const std::string& input) {
  if (input.empty()) return;
  const bool brief = input[0] % 2 == 0;
  static const WorldMap::MapTables others[2] = {[&] {
                                                  WorldMap::MapTables tables;
                                                  Read(form, tables, false, form.templates);
                                                  return tables;
                                                }(),
                                                [&] {
                                                  WorldMap::MapTables tables;
                                                  Read(form, tables, true, form.brief);
                                                  return tables;
                                                }()};
  WorldMap::MapTables tables = others[brief ? 0 : 1];
  const bool refused = Refuses([&] { Read(form, tables, brief, std::string_view(input).substr(1)); });
  constexpr Engine::Rect kCorner{0, 0, 400, 400};
  for (const int level : {0, WorldMap::kFirstWholeTileLevel}) {
    WorldMap::PlacedTiles placed;
    placed.ReadData(tables, {0, 0}, level, WorldMap::kTileWidth, WorldMap::kTileWidth);
    placed.GetDataInRange(kCorner);
    placed.GetTilePlaneDataInRange(kCorner);
  }
  if (refused) throw std::runtime_error("refused");
}

}  // namespace Fuzz
