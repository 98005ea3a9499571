// Fetches manifests from the content server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/runtime/operation.h"

namespace Ostrel {

class Manifest;
class ManifestFile;

/// Registers nothing by itself: that is `Commit`.
class UpdateVersions : public Operation {
 public:
  explicit UpdateVersions(std::vector<std::string> names) : manifests(std::move(names)) {}

  void Start() override;
  void Update() override;

  /// Installs and registers the changed manifests. Throws when they cannot be written.
  void Override();
  void Dispose();
  /// Once it is done: `Override` after a success only, then `Dispose`. A failure to install fails the operation.
  void Commit();

  bool changed() const;
  /// The versions of the side files, joined by ".".
  std::string version() const;
  std::vector<std::shared_ptr<Manifest>> LoadedManifests() const;

  const std::vector<std::string> manifests;

 private:
  std::vector<std::shared_ptr<ManifestFile>> assets;
};

}  // namespace Ostrel
