// The side file of a manifest, "version,length,crc": enough to tell that a manifest changed without reading it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Ostrel {

struct ManifestVersionFile {
  /// Zeros when the file is missing or short.
  static ManifestVersionFile Load(const std::string& path);
  /// For a side file from the content server, which decides what a player installs: none unless the file is three
  /// decimal numbers of their types, and the version is not negative.
  static std::optional<ManifestVersionFile> LoadStrict(const std::string& path);

  int32_t version = 0;
  uint32_t crc = 0;
};

}  // namespace Ostrel
