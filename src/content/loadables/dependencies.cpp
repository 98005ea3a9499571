/*
 * Opens a set of bundles as one loadable. A path is turned into bundle records, a load is
 * requested for each record, and the set finishes when the last bundle is done or at the first
 * error it meets. The owning asset or scene polls `AwaitBundles` from its own update until that
 * returns true, then uses the open bundle.
 */
#include "content/loadables/dependencies.h"

#include <algorithm>

#include "content/loadables/bundle.h"
#include "content/versions/versions.h"

namespace Ostrel {
namespace {

constexpr float kOpeningShare = 0.5f;

}  // namespace

std::shared_ptr<Dependencies> Dependencies::LoadAsync(const std::string& path) {
  auto dependencies = std::make_shared<Dependencies>();
  dependencies->pathOrURL = path;
  dependencies->Load();
  return dependencies;
}

std::shared_ptr<Engine::AssetBundle> Dependencies::assetBundle() const {
  return bundle ? bundle->assetBundle : nullptr;
}

void Dependencies::OnLoad() {
  const BundleInfo* own = nullptr;
  Versions::BundleList others;
  if (!Versions::GetDependencies(pathOrURL, own, others)) {
    Finish("Dependencies not found");
    return;
  }
  // A null entry is a dependency without a record. The check comes before the first bundle is
  // requested, so a set that fails here holds nothing to give back.
  if (!own || std::ranges::count(others, nullptr) > 0) {
    Finish("info == null");
    return;
  }
  bundle = bundles.emplace_back(Bundle::LoadInternal(*own, mustCompleteOnNextFrame));
  for (const BundleInfo* other : others) bundles.push_back(Bundle::LoadInternal(*other, mustCompleteOnNextFrame));
}

void Dependencies::OnUpdate() {
  if (status != LoadableStatus::Loading) return;
  float sum = 0;
  for (const auto& each : bundles) {
    sum += each->progress;
    if (!each->error.empty()) {
      Finish(each->error);
      return;
    }
    if (!each->isDone()) {
      // The sum stops at the first unfinished bundle. With four bundles, the first done and the
      // second at 0.5, this is 1.5 / 4 * 0.5 = 0.1875.
      progress = sum / static_cast<float>(bundles.size()) * kOpeningShare;
      return;
    }
  }
  Finish(assetBundle() ? "" : "assetBundle == null");
}

void Dependencies::LoadImmediate() {
  if (isDone()) return;
  for (const auto& each : bundles) each->LoadImmediate();
}

void Dependencies::OnUnload() {
  // A failed bundle has already given back its reference in `Complete`, so only the others are
  // released.
  for (const auto& each : std::exchange(bundles, {})) each->ReleaseUnlessFailed();
  bundle.reset();
}

bool AwaitBundles(Loadable& owner, const Dependencies* dependencies) {
  if (!dependencies) {
    owner.Finish("dependencies == null");
    return false;
  }
  owner.progress = dependencies->progress * kOpeningShare;
  if (!dependencies->isDone()) return false;
  if (!dependencies->assetBundle()) owner.Finish("assetBundle == null");
  return !owner.isDone();
}

}  // namespace Ostrel
