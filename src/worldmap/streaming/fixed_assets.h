// The assets that the map loads by names of its own, rather than by names that the scripts or the map's files give it.
#pragma once

#include <string>
#include <string_view>

namespace WorldMap {

/// True when the content lists `path`. Otherwise warns, once for each path in the life of the process, that the map
/// has no such asset and that one is needed to `use`; the caller then does without it.
bool HasFixedAsset(const std::string& path, std::string_view use);

}  // namespace WorldMap
