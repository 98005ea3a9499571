/*
 * Sends the bundles that the settings asset lists to the store's packs. `InitializeOnLoad` hooks
 * in the packs' unload pass and the bundle creator, and then `Load` fills the index that the
 * creator searches through `GetPack`. Until `Load` has run, no bundle is found in a pack.
 */
#include "content/packs/asset_pack_initializer.h"

#include "content/packs/asset_pack.h"
#include "content/runtime/updater.h"
#include "content/versions/versions.h"
#include "engine/application/settings.h"

namespace Ostrel {

void AssetPacksPlayerSettings::Load() {
  for (const AssetPackInfo& pack : packs) {
    for (const std::string& bundle : pack.bundles) {
      nameWithPacks[bundle] = pack.name;
      Versions::PlayerAssets.insert(bundle);
    }
  }
}

std::string AssetPacksPlayerSettings::GetPack(const std::string& assetBundleName) const {
  const auto found = nameWithPacks.find(assetBundleName);
  return found == nameWithPacks.end() ? std::string() : found->second;
}

// Extends the list alone; `GetPack` does not know the new bundles before the next `Load`.
void AssetPacksPlayerSettings::AddPack(std::string packName, std::vector<std::string> bundles) {
  packs.push_back({std::move(packName), std::move(bundles)});
}

void AssetPackInitializer::InitializeOnLoad() {
  settings = Engine::Settings::Load<AssetPacksPlayerSettings>("AssetPacksPlayerSettings");
  if (!settings) return;
  Engine::Log::Info("AssetPackInitializer:加载到了aab打包设置");
  Updater::AddUpdateCallback(&AssetPack::UpdatePacks);
  Bundle::customBundleCreator = &CustomBundleCreator;
  settings->Load();
}

std::shared_ptr<Bundle> AssetPackInitializer::CustomBundleCreator(const BundleInfo& bundle) {
  std::string pack = settings ? settings->GetPack(bundle.name) : "";
  if (pack.empty()) return nullptr;
  auto packed = std::make_shared<AssetPackBundle>(std::move(pack));
  // The name in `info` is also what the bundle later asks its pack for.
  packed->info = bundle;
  return packed;
}

}  // namespace Ostrel
