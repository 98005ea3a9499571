// Registers the manifests that came with the application, each replaced by its downloaded copy where that counts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/runtime/operation.h"

namespace Ostrel {

class ManifestFile;

/// A manifest that fails adds a line to the error; the others are registered all the same.
class InitializeVersions : public Operation {
 public:
  explicit InitializeVersions(std::vector<std::string> names) : manifests(std::move(names)) {}

  void Start() override;
  void Update() override;

  const std::vector<std::string> manifests;
  /// The manifests whose installed copy was damaged and has been removed: what was downloaded for them no longer
  /// counts, and they are back at the version that the application shipped.
  std::vector<std::string> dropped;
  /// The manifests that have no installed copy, the dropped ones included: only the version that the application
  /// shipped has their content.
  std::vector<std::string> uninstalled;

 private:
  void Register(ManifestFile& file);

  std::vector<std::shared_ptr<ManifestFile>> assets;
  std::vector<std::string> errors;
};

}  // namespace Ostrel
