// One content manifest: which assets there are, which bundle holds each, and what the bundles depend on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/manifest/records.h"
#include "engine/base/callback.h"

namespace Ostrel {

/// The records that the look-ups return are null when there is none, and good until the manifest changes.
class Manifest {
 public:
  static constexpr std::string_view key_version = "[Version]";
  static constexpr std::string_view key_app_version = "[AppVersion]";
  static constexpr std::string_view key_directories = "[Directories]";
  static constexpr std::string_view key_paths = "[Paths]";
  static constexpr std::string_view key_assets = "[Assets]";
  static constexpr std::string_view key_bundles = "[Bundles]";
  static constexpr std::string_view key_groups = "[Groups]";
  static constexpr std::string_view key_use_binary = "[UseBinary]";
  static constexpr std::array all_keys{key_version, key_app_version, key_directories, key_paths,
                                       key_assets,  key_bundles,     key_groups,      key_use_binary};

  static std::string GetVersionFile(const std::string& name) { return name + ".version"; }

  /// A missing file is an empty manifest. A malformed line throws, and what came before it stays.
  void Load(const std::string& path);

  /// Writes the manifest and then does `SaveVersion`. It leaves `allAssetPaths` in the written form, so the manifest
  /// is no use for look-ups afterwards.
  std::string Save(const std::string& path);
  /// Writes the side file, and copies both files under the content-server name, which it returns.
  std::string SaveVersion(const std::string& path) const;
  /// Writes all the bundles, which lie in `dir`, into one pack file there.
  void Pack(const std::string& dir) const;
  std::string GetBinary() const { return name + ".bin"; }

  const AssetInfo* GetAsset(const std::string& path) const;
  const BundleInfo* GetBundle(const std::string& bundleName) const;
  const BundleInfo* GetBundle(int32_t bundleId) const;
  /// Holds null for an id that is out of range.
  std::vector<const BundleInfo*> GetDependencies(const BundleInfo& info) const;
  /// All bundles when no group is named.
  std::vector<const BundleInfo*> GetBundlesWithGroups(const std::vector<std::string>& groupNames) const;

  std::vector<std::string> AllAssetPaths() const { return allAssetPaths; }
  void SetAllAssetPaths(std::vector<std::string> paths) { allAssetPaths = std::move(paths); }
  AssetInfo& AddAsset(const std::string& path);

  std::string name;
  int32_t id = 0;  // its place in the registry
  int32_t version = 0;
  uint32_t crc = 0;  // of the file that it was read from; 0 for a missing one
  std::string appVersion;
  std::vector<std::string> directories;
  std::vector<std::string> allAssetPaths;
  std::vector<AssetInfo> assets;
  std::vector<BundleInfo> bundles;
  std::vector<GroupInfo> groups;
  bool useBinary = false;
  Engine::Callback<void(const std::string&)> onReadAsset;

 private:
  using Index = std::unordered_map<std::string, size_t>;

  void Clear();
  void ReadLine(std::string_view section, std::string_view line);
  void ReadPath(std::string_view line);
  AssetInfo& EnterAsset(const AssetInfo& asset, const std::string& path);
  /// Rewrites `allAssetPaths` as the lines of its section, and returns those of the directories.
  std::vector<std::string> FoldPaths();

  Index pathWithAssets;
  Index nameWithBundles;
  Index nameWithGroups;
};

}  // namespace Ostrel
