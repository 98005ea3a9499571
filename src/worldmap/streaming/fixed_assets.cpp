/*
 * Asks the content for an asset and supplies the wording of the warning, which depends on the file
 * extension.
 */
#include "worldmap/streaming/fixed_assets.h"

#include <fmt/format.h>

#include "content/resources/fixed_asset.h"
#include "engine/base/files.h"

namespace WorldMap {

bool HasFixedAsset(const std::string& path, std::string_view use) {
  // The text is formatted only if the function is called. It refers to `path` and `use`, so it
  // must not outlive this call.
  return Tolvane::HasFixedAsset(path, [&] {
    const char* kind = Engine::Files::Extension(path) == ".mat" ? "material" : "template";
    return fmt::format("the map has no {} {}: add one to {}", kind, path, use);
  });
}

}  // namespace WorldMap
