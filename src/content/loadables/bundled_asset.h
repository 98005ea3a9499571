// An asset that lies in a bundle.
#pragma once

#include "content/loadables/asset.h"

namespace Ostrel {

class Dependencies;

/// Its bundles open in the background; the import itself is one item of the driver's budget.
class BundledAsset : public Asset {
 public:
  static std::shared_ptr<Asset> Create(const std::string& path, const Engine::TypeInfo& type);

  void LoadImmediate() override;

 private:
  void OnLoad() override;
  void OnUpdate() override;
  void OnUnload() override;
  void Import(std::string_view no_bundle_error, std::string_view no_asset_error);

  std::shared_ptr<Dependencies> dependencies;
};

}  // namespace Ostrel
