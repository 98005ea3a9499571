// Templates, scenes, materials and every other JSON asset, read by the client's own reader and class descriptions:
// an unknown class or field, a value of the wrong type, a path that names nothing of the kind wanted.
#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "pack/checks.h"
#include "pack/content_store.h"

namespace Pack::Checks {
namespace {

/// As the client's store decides which files its JSON reader takes.
bool IsDocument(const std::string& path, std::string_view content) {
  const std::string extension = Engine::ToLowerAscii(Engine::Files::Extension(path));
  if (extension == ".prefab" || extension == ".scene") return true;
  const bool plain = extension == ".bytes" || extension == ".txt" || extension == ".xml";
  return !IsMedia(path) && !plain && Engine::Trim(content).starts_with('{');
}

}  // namespace

void Templates(const ContentTree& tree, Problems& problems) {
  ContentStore store(tree);
  for (const auto& [path, content] : tree.assets) {
    if (!IsDocument(path, content)) continue;
    if (!nlohmann::json::accept(content)) continue;  // malformed JSON is the references check's to report
    // The client's reader stops at the first mistake, and keeps what it read, which later files may use again. Only
    // a file that it refuses is read again, to list every mistake.
    try {
      store.Load<Engine::Asset>(path);
      continue;
    } catch (const std::exception&) {
    }
    std::shared_ptr<Engine::Asset> asset;
    const std::vector<Engine::JsonMistake> mistakes = Engine::CheckJson(path, content, store, &asset);
    for (const Engine::JsonMistake& mistake : mistakes) problems.Error(path, mistake.field, mistake.message);
    const std::string extension = Engine::ToLowerAscii(Engine::Files::Extension(path));
    if (!asset && mistakes.empty() && (extension == ".prefab" || extension == ".scene")) {
      problems.Error(path, "", "it states no \"type\"");
    }
  }
}

}  // namespace Pack::Checks
