// The script reference: Markdown pages and editor annotations, written from the class descriptions alone.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Reference {

/// Each file's text by its path within the reference folder ("Engine.md", "lua/Engine.lua").
using Files = std::map<std::string, std::string>;

/// One page and one annotation file for each namespace of `types`, and the index. The same types always give the same
/// bytes: classes go by full name, members in the order of their description.
Files Generate(const std::vector<const Engine::TypeInfo*>& types);

}  // namespace Reference
