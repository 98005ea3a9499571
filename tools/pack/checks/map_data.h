// The packer's check of the world map's data files: the brief and tile template files under the map data folder.
#pragma once

#include "pack/problems.h"

namespace Pack {

/// Reports every fault that the client would meet in reading each map data file, every tile type that a brief names
/// and no template file holds, and sizes that read well but lay the map out wrongly. A `.bytes` file there that reads
/// as no kind of map data is left alone.
void CheckMapData(const ContentTree& tree, Problems& problems);

}  // namespace Pack
