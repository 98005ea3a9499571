// The manifest text, read from its file and then looked up as the update and the loader do.
#include "content/manifest/manifest.h"
#include "content/versions/manifest_check.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {PackedFile("Content/Bundles/main")}; }

void Use(const std::string& bytes) {
  Ostrel::Manifest manifest;
  manifest.name = "main";
  manifest.Load(OnDisk(bytes, "main"));
  for (const std::string& path : manifest.AllAssetPaths()) {
    if (const Ostrel::AssetInfo* asset = manifest.GetAsset(path)) manifest.GetBundle(asset->bundle);
  }
  for (const Ostrel::BundleInfo& bundle : manifest.bundles) {
    manifest.GetBundle(bundle.name);
    manifest.GetDependencies(bundle);
  }
  std::vector<std::string> groups;
  for (const Ostrel::GroupInfo& group : manifest.groups) groups.push_back(group.name);
  manifest.GetBundlesWithGroups(groups);
  manifest.GetBundlesWithGroups({});
  // What the update asks of a downloaded manifest before it installs it, against itself as the shipped one.
  Ostrel::CheckManifest(manifest, manifest.name, &manifest);
}

}  // namespace Fuzz
