/*
 * Loads a set of manifests side by side and holds them back until the caller decides to install
 * them. Start opens one ManifestFile per name, and Update waits for them all and gathers their
 * errors into one result. After that the caller may look at the changes, the version or the loaded
 * manifests, and ends with Commit or Dispose, which empties the shared list that those answers
 * come from.
 */
#include "content/versions/update_versions.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/manifest/string_extensions.h"
#include "content/versions/manifest_file.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"

namespace Ostrel {

void UpdateVersions::Start() {
  Operation::Start();
  // Offline the list stays empty, so changed answers false and LoadedManifests returns nothing.
  if (Versions::OfflineMode) {
    Finish();
    return;
  }
  for (const std::string& name : manifests) assets.push_back(ManifestFile::LoadAsync(name, false));
}

void UpdateVersions::Update() {
  // True for an empty list as well, so an update without names finishes at its first Update.
  if (isDone() || !std::ranges::all_of(assets, &Loadable::isDone)) return;
  std::vector<std::string> errors;
  // Failures are collected rather than stopping at the first, one line for each file.
  for (const auto& file : assets) {
    if (file->error.empty()) continue;
    errors.push_back(fmt::format("Failed to load {} with {}", Engine::Files::Name(file->pathOrURL), file->error));
  }
  Finish(StringExtensions::Join("\n", errors));
}

void UpdateVersions::Override() {
  if (Versions::OfflineMode) return;
  for (const auto& file : assets) file->Override();
}

void UpdateVersions::Dispose() {
  // The list is emptied before anything is released, so a second call finds nothing to release
  // twice.
  for (const auto& file : std::exchange(assets, {})) {
    if (file->status != LoadableStatus::Unloaded) file->ReleaseUnlessFailed();
  }
}

void UpdateVersions::Commit() {
  try {
    if (status == OperationStatus::Success) Override();
  } catch (const std::exception& failure) {
    // The operation had already succeeded; finishing it again with a text records the failed
    // installation.
    Finish(failure.what());
  }
  // Runs after a failure too, so the files are released either way.
  Dispose();
}

bool UpdateVersions::changed() const { return std::ranges::any_of(assets, &ManifestFile::changed); }

// Follows the order of the names given: versions 3 and 12 read "3.12".
std::string UpdateVersions::version() const {
  std::vector<int32_t> versions;
  for (const auto& file : assets) versions.push_back(file->version());
  return StringExtensions::Join(".", versions);
}

std::vector<std::shared_ptr<Manifest>> UpdateVersions::LoadedManifests() const {
  std::vector<std::shared_ptr<Manifest>> loaded;
  for (const auto& file : assets) {
    if (file->target) loaded.push_back(file->target);
  }
  return loaded;
}

}  // namespace Ostrel
