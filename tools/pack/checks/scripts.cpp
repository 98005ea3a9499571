// Lua that does not compile, found by the client's own Lua, without running anything.
#include <fmt/format.h>

#include <cctype>

#include "engine/lua/lua_env.h"
#include "framework/host/lua_const.h"
#include "pack/checks.h"
#include "pack/content_tree.h"

namespace Pack::Checks {
namespace {

constexpr std::string_view kChunk = "script";
constexpr std::string_view kModuleExtension = ".bytes";

/// The modules that `require` finds, and whatever else was written as Lua.
bool IsScript(const ContentTree& tree, const std::string& path) {
  if (tree.scripts.contains(path)) return true;
  return path.ends_with(kModuleExtension) &&
         path.starts_with(fmt::format("Assets/{}", Framework::LuaConst::LuaSearchRoots[0]));
}

}  // namespace

void Scripts(const ContentTree& tree, Problems& problems) {
  for (const auto& [path, source] : tree.assets) {
    if (!IsScript(tree, path)) continue;
    std::string message = Engine::LuaEnv::CompileError(source, std::string(kChunk));
    if (message.empty()) continue;
    // "script:12: unexpected symbol near 'x'"
    std::string where;
    std::string_view rest = message;
    if (rest.starts_with(kChunk) && rest.substr(kChunk.size()).starts_with(':')) {
      rest.remove_prefix(kChunk.size() + 1);
      size_t digits = 0;
      while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])) != 0) ++digits;
      if (digits > 0 && rest.substr(digits).starts_with(": ")) {
        where = fmt::format("line {}", rest.substr(0, digits));
        message = rest.substr(digits + 2);
      }
    }
    problems.Error(tree.SourceName(path), where, message);
  }
}

}  // namespace Pack::Checks
