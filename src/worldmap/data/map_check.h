// Checks of the map's data files beyond what reading them finds: the kind of a file, the types that its tiles name,
// and sizes that read well but lay the map out wrongly. The packer and the map manager share them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worldmap/data/map_files.h"

namespace WorldMap {

/// One finding in one file. `where` is as a `MapFileError` gives it, or empty for the whole file.
struct MapFileFault {
  std::string where;
  std::string message;
  bool warning = false;
};

/// A map data file, read with the client's own readers.
struct CheckedMapFile {
  enum class Kind { Brief, Templates };

  std::string path;
  Kind kind = Kind::Brief;
  bool text = false;
  MapTables tables;  // what was read before the first fault, if there was one
  std::vector<MapFileFault> faults;
};

/// Reads `bytes` as whichever of the four forms (brief or templates, binary or text) fits them; a text brief is read
/// with blocks of `blockWidth` tiles. None when they fit no form well enough to tell which was meant.
std::optional<CheckedMapFile> CheckMapFile(std::string path, std::string_view bytes, int blockWidth);

/// Adds to each brief a fault for every tile type that its tiles name and that none of the template files holds. Does
/// nothing when there is no template file.
void CheckMapTypes(std::vector<CheckedMapFile>& files);

/// A tile type that a brief names and the templates lack.
struct MissingType {
  std::string type;
  std::string firstKey;  // the tile data key of its first tile
  int tiles = 0;
};

/// In the brief's order.
std::vector<MissingType> MissingTypes(const BriefTable& brief, const TileTable& templates);

/// The warning for a brief whose rows or size disagree with the block width that `SetMapWidth` gave, or none.
std::optional<std::string> WidthMismatch(const BriefSize& size, bool text, int blockWidth);

}  // namespace WorldMap
