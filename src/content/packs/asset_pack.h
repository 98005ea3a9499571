// The loadables of an asset pack that the store delivers, and of a bundle inside one.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "content/loadables/bundle.h"
#include "engine/device/pack_service.h"

namespace Ostrel {

/// `pathOrURL` is the pack's name.
class AssetPack : public Loadable {
 public:
  static std::unordered_map<std::string, std::shared_ptr<AssetPack>> Cache;
  static std::deque<std::shared_ptr<AssetPack>> Unused;

  static std::shared_ptr<AssetPack> LoadAsync(const std::string& assetPackName);
  static std::shared_ptr<AssetPack> LoadInternal(const std::string& name, bool mustCompleteOnNextFrame);
  /// The unload pass.
  static void UpdatePacks();

  /// Blocks until the store is done, and fails after a minute.
  void LoadImmediate() override;

  std::shared_ptr<Engine::PackRequest> request;

 private:
  void OnLoad() override;
  void OnUpdate() override;
  void OnUnused() override;
  void AskForCellularData();

  std::shared_ptr<Engine::CellularConfirmation> userConfirmationOperation;
};

/// Never gives its pack back, so a delivered pack stays known for the life of the process.
class AssetPackBundle : public Bundle {
 public:
  explicit AssetPackBundle(std::string pack_name) : packName(std::move(pack_name)) {}

  void LoadImmediate() override;

  const std::string packName;

 private:
  void OnLoad() override;
  void OnUpdate() override;
  void OpenFromPack();

  std::shared_ptr<AssetPack> pack;
};

}  // namespace Ostrel
