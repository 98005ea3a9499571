// An open bundle of assets, and the request that opens one in the background.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_store.h"
#include "engine/bundles/archive.h"

namespace Engine {

/// Open for as long as it lives, and so are the assets that it has imported, unless something else holds them. What one
/// of its files refers to may lie in any open bundle.
class AssetBundle : public AssetStore, public std::enable_shared_from_this<AssetBundle> {
 public:
  /// Null for a file that is missing or no bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const FileSpan& file);
  /// The bundle opened last that holds a scene of that name; null when there is none.
  static std::shared_ptr<AssetBundle> WithScene(const std::string& name);

  explicit AssetBundle(std::unique_ptr<Archive> archive);
  ~AssetBundle() override;

  /// By its path, or by its file name without extension. Null when there is none of that name and type, and, with the
  /// mistake in the log, when it is damaged.
  std::shared_ptr<Asset> LoadAsset(const std::string& name, const TypeInfo& type);
  /// The path of its scene of that name; empty when it has none.
  std::string ScenePath(const std::string& name) const;

  std::optional<std::string> ReadFile(const std::string& path) override;

 private:
  AssetStore& StoreOf(const std::string& path) override;
  std::string PathOf(const std::string& name) const;

  std::unique_ptr<Archive> m_archive;
  std::unordered_map<std::string_view, size_t> m_entries;  // Into the archive's names.
};

class BundleRequest {
 public:
  explicit BundleRequest(FileSpan file);

  /// Under a stepped clock it is always done, so that a run takes the same frames every time.
  bool IsDone() const;
  float Progress() const { return IsDone() ? 1 : 0; }
  /// Waits for the result; only once. Null for a file that is missing or no bundle.
  std::shared_ptr<AssetBundle> Take();

 private:
  std::future<std::unique_ptr<Archive>> m_archive;
};

}  // namespace Engine
