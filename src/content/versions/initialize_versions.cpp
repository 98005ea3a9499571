/*
 * Start begins loading the listed manifests side by side, and each Update registers those that
 * have finished loading. The operation ends when none is left, with the collected failures joined
 * into one error.
 */
#include "content/versions/initialize_versions.h"

#include "content/manifest/string_extensions.h"
#include "content/versions/manifest_file.h"
#include "content/versions/versions.h"

namespace Ostrel {

void InitializeVersions::Start() {
  Operation::Start();
  for (const std::string& name : manifests) {
    // The lookup is in lower case; a name that the package does not hold is skipped without an
    // error.
    if (Versions::PlayerAssets.contains(Engine::ToLowerAscii(name))) {
      assets.push_back(ManifestFile::LoadAsync(name, true));
    }
  }
}

void InitializeVersions::Update() {
  if (isDone()) return;
  // The list is taken out whole so that the loop can refill it with the files still loading.
  for (const auto& file : std::exchange(assets, {})) {
    if (file->isDone()) {
      Register(*file);
    } else {
      assets.push_back(file);
    }
  }
  if (assets.empty()) Finish(StringExtensions::Join("\n", errors));
}

void InitializeVersions::Register(ManifestFile& file) {
  std::string failure = file.error;
  if (failure.empty()) {
    try {
      // Override reads and parses files and may throw; caught here, it costs only this manifest.
      file.Override();
      if (file.installedDropped) dropped.push_back(file.name);
      if (file.installedDropped || file.installedMissing) uninstalled.push_back(file.name);
    } catch (const std::exception& malformed) {
      failure = malformed.what();
    }
    file.Release();
  }
  if (!failure.empty()) errors.push_back("Failed to load " + file.pathOrURL + " with " + failure);
}

}  // namespace Ostrel
