/*
 * Asks the content list at each call, and keeps one process-wide set of missing paths so that a
 * repeated miss stays quiet.
 */
#include "content/resources/fixed_asset.h"

#include <fmt/format.h>

#include <set>

#include "content/versions/versions.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace Tolvane {
namespace {

struct Missing {
  std::set<std::string, std::less<>> paths;
};

}  // namespace

bool HasFixedAsset(const std::string& path, std::string_view missing) {
  return HasFixedAsset(path, [&] { return fmt::format("FileNotFoundException {}: {}", path, missing); });
}

bool HasFixedAsset(const std::string& path, Engine::FunctionRef<std::string()> warning) {
  if (Ostrel::Versions::GetAsset(path)) return true;
  // A second miss finds the path in the set already, so its warning is not even built.
  if (Engine::Lasting<Missing>().paths.insert(path).second) Engine::Log::Warning("{}", warning());
  return false;
}

}  // namespace Tolvane
