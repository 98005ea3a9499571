/*
 * Serves the files of a content tree from memory to the client's asset store, so that its `Load`
 * can read them by path. The store keeps only a reference to the tree, which must outlive it.
 */
#include "pack/content_store.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Pack {

namespace {

constexpr const char* kLayers = "Settings/Layers.json";

}  // namespace

bool IsMedia(const std::string& path) {
  constexpr std::string_view kExtensions[] = {".wav", ".png", ".jpg", ".jpeg", ".glb", ".gltf", ".shader"};
  return std::ranges::count(kExtensions, Engine::ToLowerAscii(Engine::Files::Extension(path))) > 0;
}

ContentStore::ContentStore(const ContentTree& tree) : m_tree(tree) {
  // A mistake in them is the settings check's to report.
  if (!tree.settings.contains(kLayers)) return;
  try {
    Load<Engine::Asset>(kLayers);
  } catch (const std::exception&) {
  }
}

std::optional<std::string> ContentStore::ReadFile(const std::string& path) {
  // The start of the path alone picks the map. A path that the chosen map lacks gives none, and so
  // do videos, which are in neither.
  const auto& files = path.starts_with("Settings/") ? m_tree.settings : m_tree.assets;
  const auto found = files.find(path);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::string ContentStore::Reason(const std::string& path, const std::exception& failure) {
  const std::string_view message = failure.what();
  const std::string prefix = path + ": ";
  return std::string(message.starts_with(prefix) ? message.substr(prefix.size()) : message);
}

}  // namespace Pack
