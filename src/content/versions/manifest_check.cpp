/*
 * Checks a manifest in four passes, from its own consistency to what the client has on disk, and
 * throws at the first fault. The bundle pass also compares against the registered manifests, whose
 * files lie in the same folder. The later passes look assets up by path, in the shipped manifest
 * and in the list of what is needed before any download.
 */
#include "content/versions/manifest_check.h"

#include <unordered_set>
#include <vector>

#include "content/versions/versions.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Ostrel {
namespace {

/// The names under which the registry keeps manifests and their side files beside the bundles, in lower case.
std::unordered_set<std::string> OwnFileNames(const std::string& name) {
  std::unordered_set<std::string> names;
  const auto add = [&](const std::string& manifest) {
    names.insert(Engine::ToLowerAscii(manifest));
    names.insert(Engine::ToLowerAscii(Manifest::GetVersionFile(manifest)));
  };
  add(name);
  // Every registered manifest counts, not just the one being replaced: a bundle saved under such a
  // name would overwrite another manifest or its side file.
  for (const auto& registered : Versions::Manifests) add(registered->name);
  return names;
}

void CheckBundles(const Manifest& manifest, const std::string& name) {
  const std::unordered_set<std::string> own = OwnFileNames(name);
  std::unordered_set<std::string_view> seen;
  for (const BundleInfo& bundle : manifest.bundles) {
    if (!Engine::Files::StaysInside(bundle.name)) throw Engine::Error("Unsafe bundle name '{}'", bundle.name);
    // Compared in lower case, because on a file system that ignores case two spellings are one
    // file.
    if (own.contains(Engine::ToLowerAscii(bundle.name))) {
      throw Engine::Error("the bundle '{}' has the name of a manifest's file", bundle.name);
    }
    if (!seen.insert(bundle.name).second) throw Engine::Error("the bundle '{}' is listed twice", bundle.name);
    // Dependencies are indices into the manifest's bundles, so each has to resolve before anything
    // follows them.
    for (const int32_t dependency : bundle.deps) {
      if (!manifest.GetBundle(dependency)) {
        throw Engine::Error("the bundle '{}' depends on the unknown bundle {}", bundle.name, dependency);
      }
    }
  }
}

void CheckAssets(const Manifest& manifest) {
  for (const AssetInfo& asset : manifest.assets) {
    if (!manifest.GetBundle(asset.bundle)) {
      throw Engine::Error("'{}' lies in the unknown bundle {}", manifest.allAssetPaths[asset.id], asset.bundle);
    }
  }
}

void CheckShipped(const Manifest& manifest, const Manifest& shipped) {
  for (const AssetInfo& asset : shipped.assets) {
    const BundleInfo* holder = shipped.GetBundle(asset.bundle);
    // Assets that the application lists but does not carry in its package may disappear from a
    // later manifest.
    if (!holder || !Versions::IsShipped(*holder)) continue;
    const std::string& path = shipped.allAssetPaths[asset.id];
    // Only the path has to remain; the asset may have moved to another bundle.
    if (!manifest.GetAsset(path)) throw Engine::Error("'{}', which the application ships, is missing", path);
  }
}

void CheckAtHand(const Manifest& manifest) {
  for (const std::string& path : Versions::NeededBeforeDownload) {
    const AssetInfo* asset = manifest.GetAsset(path);
    // A path that this manifest does not list is no fault here.
    if (!asset) continue;
    const BundleInfo* holder = manifest.GetBundle(asset->bundle);
    std::vector<const BundleInfo*> needed = manifest.GetDependencies(*holder);
    needed.push_back(holder);
    // One absent dependency is enough to refuse: if the asset's bundle is on disk but a bundle it
    // depends on is not, the error names the latter.
    for (const BundleInfo* bundle : needed) {
      if (!Versions::IsDownloaded(*bundle)) {
        throw Engine::Error("'{}' is needed before anything is downloaded, but lies in '{}', which is not at hand",
                            path, bundle->name);
      }
    }
  }
}

}  // namespace

// The order matters: CheckAtHand dereferences the bundle of an asset without a null check, which
// holds only because CheckAssets has already passed.
void CheckManifest(const Manifest& manifest, const std::string& name, const Manifest* shipped) {
  CheckBundles(manifest, name);
  CheckAssets(manifest);
  if (shipped) CheckShipped(manifest, *shipped);
  CheckAtHand(manifest);
}

}  // namespace Ostrel
