// A content tree as the client's assets: the checks read it with the client's own readers.
#pragma once

#include <string>

#include "engine/assets/asset_store.h"
#include "pack/content_tree.h"

namespace Pack {

/// A file that one of the client's importers reads, rather than its JSON reader: a sound, picture, model or shader.
bool IsMedia(const std::string& path);

/// The assets by their paths, and the settings as "Settings/<name>.json". Their layers are those of the settings
/// "Layers", when the tree has them, as in the client.
class ContentStore : public Engine::AssetStore {
 public:
  explicit ContentStore(const ContentTree& tree);

  std::optional<std::string> ReadFile(const std::string& path) override;

  /// What a failure of `Load` says, without the path in front that the store adds.
  static std::string Reason(const std::string& path, const std::exception& failure);

 private:
  const ContentTree& m_tree;
};

}  // namespace Pack
