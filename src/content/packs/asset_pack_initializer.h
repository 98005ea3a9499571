// Which bundle lives in which of the store's asset packs, and how the content runtime learns of it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/manifest/records.h"
#include "engine/assets/asset.h"

namespace Ostrel {

class Bundle;

struct AssetPackInfo {
  std::string name;
  std::vector<std::string> bundles;
};

/// The settings asset "AssetPacksPlayerSettings".
class AssetPacksPlayerSettings : public Engine::Asset {
 public:
  /// Indexes the bundles, and has the registry count them as shipped. The later of two packs wins a name.
  void Load();
  /// Empty for a bundle that is in no pack.
  std::string GetPack(const std::string& assetBundleName) const;
  void AddPack(std::string packName, std::vector<std::string> bundles);

  std::vector<AssetPackInfo> packs;

 private:
  std::unordered_map<std::string, std::string> nameWithPacks;
};

class AssetPackInitializer {
 public:
  /// Before the first scene. Without the settings asset it does nothing.
  static void InitializeOnLoad();
  /// Null for a bundle that is in no pack.
  static std::shared_ptr<Bundle> CustomBundleCreator(const BundleInfo& bundle);

 private:
  static inline std::shared_ptr<AssetPacksPlayerSettings> settings;
};

}  // namespace Ostrel
