// The side file of a manifest, "version,length,crc": enough to tell that a manifest changed without reading it.
#pragma once

#include <cstdint>
#include <string>

namespace Ostrel {

struct ManifestVersionFile {
  /// Zeros when the file is missing or short.
  static ManifestVersionFile Load(const std::string& path);

  int32_t version = 0;
  uint32_t crc = 0;
};

}  // namespace Ostrel
