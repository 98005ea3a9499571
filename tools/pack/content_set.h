// Content in its packed form: one bundle for each folder, and the manifest that lists them.
#pragma once

#include <string>
#include <vector>

#include "content/manifest/manifest.h"
#include "pack/content_tree.h"

namespace Pack {

/// The name of the one manifest.
constexpr std::string_view kManifestName = "main";
/// The scenes that are built into the application, with what they refer to; they are in no manifest.
constexpr std::string_view kBuiltinFolder = "Assets/AppRes/Scenes/";

enum class Scope {
  Everything,
  BootOnly,  // "Assets/AppRes" and what it refers to: enough to ask the player and to download the rest
};

struct ContentSet {
  /// The same tree always gives the same bytes.
  static ContentSet Build(const ContentTree& tree, Scope scope);

  /// Writes the bundles that the folder lacks, and then the manifest. Returns the manifest's content-server name.
  std::string Write(const std::string& folder, int32_t version, const std::string& app_version) const;

  Ostrel::Manifest manifest;
  std::vector<std::string> bundle_bytes;  // in the manifest's order
  /// The archive of "Assets/AppRes/Scenes" and what it refers to, which is built into the application and never
  /// updated. Empty when there is no such folder.
  std::string builtin_bytes;
};

}  // namespace Pack
