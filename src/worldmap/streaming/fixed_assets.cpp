#include "worldmap/streaming/fixed_assets.h"

#include <set>

#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace WorldMap {

bool HasFixedAsset(const std::string& path, std::string_view use) {
  if (Ostrel::Versions::GetAsset(path)) return true;
  static std::set<std::string, std::less<>> warned;
  if (!warned.insert(path).second) return false;
  const char* kind = Engine::Files::Extension(path) == ".mat" ? "material" : "template";
  Engine::Log::Warning("the map has no {} {}: add one to {}", kind, path, use);
  return false;
}

}  // namespace WorldMap
