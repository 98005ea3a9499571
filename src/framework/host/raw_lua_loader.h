// Reads Lua modules from the content.
#pragma once

#include <string>

namespace Framework::RawLuaLoader {

/// The source of a module such as "UI.Widgets", from the script root or else from its "Lib". Throws when it is in
/// neither.
std::string Load(const std::string& filepath);

}  // namespace Framework::RawLuaLoader
