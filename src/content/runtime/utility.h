// Small helpers of the content runtime: checksums of files, the platform's name, sizes as text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Ostrel {

class Utility {
 public:
  /// The content folder, both inside the package and inside the writable data folder.
  static constexpr std::string_view buildPath = "Bundles";
  static constexpr std::string_view unsupportedPlatform = "Unsupported";

  static uint32_t ComputeCRC32(std::istream& stream);
  /// 0 for a missing file. Any thread.
  static uint32_t ComputeCRC32(const std::string& filename);
  /// Whether the file exists and has this checksum. Any thread.
  static bool HasCRC32(const std::string& filename, uint32_t crc);

  /// The platform's folder on the content server.
  static std::string_view GetPlatformName();

  /// "1.5 KB": at most two decimals.
  static std::string FormatBytes(uint64_t bytes);
};

}  // namespace Ostrel
