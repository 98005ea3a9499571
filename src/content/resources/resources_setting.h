// The folders and name rules of an older bundle layout. Only scripts use them.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Content {

class ResourcesSetting {
 public:
  static void Describe(Engine::Type<ResourcesSetting>& type);

  // These three also create the output folder, `folder` in `BundleFolder`.
  static std::string GetPrefabBundleName(const std::string& path, const std::string& folder, const std::string& suffix);
  static std::string GetBundleName(const std::string& path, const std::string& folder, bool isRes);
  static std::string GetBlockBundleName(const std::string& path, const std::string& folder);

  /// The extension of the first file in `path` whose full name contains `name`; ".png" when there is none.
  static std::string GetExtensions(const std::string& path, const std::string& name);
  static std::string AppDataPath();
};

}  // namespace Content
