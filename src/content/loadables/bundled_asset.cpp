/*
 * Loads one asset out of its bundle, once the bundles it depends on are there. Updates wait for
 * the dependencies and import in a later step, while an immediate load does both in one blocking
 * call. Both ways end in `Import`, which finishes the load with the asset or an error text.
 */
#include "content/loadables/bundled_asset.h"

#include "content/loadables/bundle.h"
#include "content/loadables/dependencies.h"
#include "content/versions/versions.h"
#include "engine/bundles/asset_bundle.h"

namespace Ostrel {

std::shared_ptr<Asset> BundledAsset::Create(const std::string& path, const Engine::TypeInfo& type) {
  auto asset = std::make_shared<BundledAsset>();
  asset->pathOrURL = path;
  asset->type = &type;
  return asset;
}

void BundledAsset::OnLoad() {
  dependencies = Dependencies::LoadAsync(pathOrURL);
  status = LoadableStatus::DependentLoading;
}

void BundledAsset::OnUpdate() {
  if (status == LoadableStatus::DependentLoading) {
    if (AwaitBundles(*this, dependencies.get())) status = LoadableStatus::Loading;
  } else if (status == LoadableStatus::Loading) {
    Import("request == null", "asset == null");
  }
}

void BundledAsset::LoadImmediate() {
  if (isDone()) return;
  // Without dependencies there is nothing to wait for or import from, and `Import` would
  // dereference null.
  if (!dependencies) {
    Finish("dependencies == null");
    return;
  }
  dependencies->LoadImmediate();
  Import("dependencies.assetBundle == null", "target == null");
}

void BundledAsset::Import(std::string_view no_bundle_error, std::string_view no_asset_error) {
  const std::shared_ptr<Engine::AssetBundle> bundle = dependencies->assetBundle();
  if (!bundle) {
    Finish(std::string(no_bundle_error));
    return;
  }
  asset = bundle->LoadAsset(pathOrURL, *type);
  // A file that fails to read may be damaged on the device.
  if (!asset) {
    // The failed read does not tell which bundle is at fault, so every one present is checked.
    // This load fails all the same.
    for (const auto& each : dependencies->bundles) {
      if (each) Versions::DropDamaged(each->info);
    }
  }
  Finish(std::string(asset ? "" : no_asset_error));
}

void BundledAsset::OnUnload() {
  // The member is emptied before the call, so a second unload does not release the dependencies
  // twice.
  if (dependencies) std::exchange(dependencies, nullptr)->Unload();
  asset.reset();
}

}  // namespace Ostrel
