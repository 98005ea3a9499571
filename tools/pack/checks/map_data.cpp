#include "pack/checks/map_data.h"

#include <vector>

#include "pack/content_tree.h"
#include "worldmap/data/map_check.h"
#include "worldmap/streaming/map_manager.h"

namespace Pack {
namespace {

/// The scripts set the block width with `SetMapWidth`; a single text brief is laid out the same with any width.
constexpr int kDefaultBlockWidth = 30;

}  // namespace

void CheckMapData(const ContentTree& tree, Problems& problems) {
  std::vector<WorldMap::CheckedMapFile> files;
  for (const auto& [path, bytes] : tree.assets) {
    if (!path.starts_with(WorldMap::MapManager::MAPDATA_PATH) || !path.ends_with(".bytes")) continue;
    if (auto file = WorldMap::CheckMapFile(path, bytes, kDefaultBlockWidth)) files.push_back(std::move(*file));
  }
  WorldMap::CheckMapTypes(files);
  for (const WorldMap::CheckedMapFile& file : files) {
    for (const WorldMap::MapFileFault& fault : file.faults) {
      if (fault.warning) {
        problems.Warning(file.path, fault.where, fault.message);
      } else {
        problems.Error(file.path, fault.where, fault.message);
      }
    }
  }
}

}  // namespace Pack
