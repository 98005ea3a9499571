// The loadable of one asset, shared by all who ask for its path.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/loadables/loadable.h"
#include "engine/assets/asset.h"
#include "engine/base/callback.h"

namespace Ostrel {

class Asset : public Loadable {
 public:
  using Completed = Engine::Callback<void(Asset&)>;

  /// By path alone, so the type of the first request holds for the later ones.
  static std::unordered_map<std::string, std::shared_ptr<Asset>>& Cache;
  static std::deque<std::shared_ptr<Asset>> Unused;

  // Each takes a path or an alias, and holds one reference. Null, with an error in the log, when no manifest lists it.
  static std::shared_ptr<Asset> Load(const std::string& path, const Engine::TypeInfo& type);
  /// Calls back in a loading pass, also when the asset is loaded already, and also after a failure.
  static std::shared_ptr<Asset> LoadAsync(const std::string& path, const Engine::TypeInfo& type,
                                          Completed completed = {});

  static void KeepAliveOnLoad(Asset& asset) { asset.keepAliveOnLoad = true; }
  /// The unload pass.
  static void UpdateAssets();

  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(asset);
  }

  std::shared_ptr<Engine::Asset> asset;
  const Engine::TypeInfo* type = nullptr;
  std::vector<Completed> completed;  // no event, since thousands may wait for one asset

 private:
  static std::shared_ptr<Asset> LoadInternal(std::string path, const Engine::TypeInfo& type,
                                             bool mustCompleteOnNextFrame, Completed completed);

  void OnComplete() override;
  void OnUnused() override;
};

}  // namespace Ostrel
