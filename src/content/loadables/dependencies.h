// Opens the bundle of an asset or a scene together with every bundle that it depends on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/loadables/loadable.h"

namespace Engine {
class AssetBundle;
}

namespace Ostrel {

class Bundle;

/// Its owner ends it with `Unload`, which releases the bundles, and never with `Release`.
class Dependencies : public Loadable {
 public:
  static std::shared_ptr<Dependencies> LoadAsync(const std::string& path);

  /// Completes the bundles; the set itself finishes in the next pass.
  void LoadImmediate() override;

  /// The asset's own bundle, once it is open. It may be, though another one failed.
  std::shared_ptr<Engine::AssetBundle> assetBundle() const;

  std::shared_ptr<Bundle> bundle;
  std::vector<std::shared_ptr<Bundle>> bundles;  // `bundle` first

 private:
  void OnLoad() override;
  void OnUpdate() override;
  void OnUnload() override;
};

/// One step of an asset or a scene that waits for its bundles, which is the first half of its progress. True once its
/// own bundle is open; if that cannot be, `owner` is finished with the error.
bool AwaitBundles(Loadable& owner, const Dependencies* dependencies);

}  // namespace Ostrel
