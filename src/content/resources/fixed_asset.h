// Files that the client itself loads by a fixed name, and that a game without the feature does not ship.
//
//     if (!HasFixedAsset(kFillMaterial, "add this material for the fill of ...; until then ...")) return;
#pragma once

#include <string>
#include <string_view>

#include "engine/base/function_ref.h"

namespace Tolvane {

/// True when the content lists `path` (an alias too). Otherwise false, and the first time for each path in the
/// process, one warning "FileNotFoundException <path>: <missing>", where `missing` says what the file is for and what
/// shows without it. Asks again at every call, so a file that an update brings is used from then on.
bool HasFixedAsset(const std::string& path, std::string_view missing);

/// The same, for a caller that words the whole warning itself; `warning` is asked only when it is to be logged.
bool HasFixedAsset(const std::string& path, Engine::FunctionRef<std::string()> warning);

}  // namespace Tolvane
