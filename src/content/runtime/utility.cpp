/*
 * Computes file checksums and turns platforms and byte counts into text.
 */
#include "content/runtime/utility.h"

#include <array>
#include <fstream>

#include "content/download/crc32.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/device/device.h"

namespace Ostrel {
namespace {

struct ByteUnit {
  uint64_t size;
  std::string_view name;
};

// Ordered from largest to smallest, because `FormatBytes` takes the first unit that fits.
constexpr std::array<ByteUnit, 4> kByteUnits{{{1073741824, "GB"}, {1048576, "MB"}, {1024, "KB"}, {1, "B"}}};

}  // namespace

uint32_t Utility::ComputeCRC32(std::istream& stream) { return CRC32().Compute(stream); }

uint32_t Utility::ComputeCRC32(const std::string& filename) {
  if (!Engine::Files::Exists(filename)) return 0;
  std::ifstream file(filename, std::ios::binary);
  if (!file) throw Engine::Error("cannot read {}", filename);
  return ComputeCRC32(file);
}

bool Utility::HasCRC32(const std::string& filename, uint32_t crc) {
  // Existence is tested separately because a missing file yields checksum 0, which would otherwise
  // match an expected `crc` of 0.
  return Engine::Files::Exists(filename) && ComputeCRC32(filename) == crc;
}

std::string_view Utility::GetPlatformName() {
  switch (Engine::Device::Current().GetPlatform()) {
    case Engine::Platform::Android:
      return "Android";
    case Engine::Platform::Windows:
      return "Windows";
    case Engine::Platform::IOS:
      return "iOS";
    case Engine::Platform::Web:
      return "WebGL";
    default:
      return unsupportedPlatform;
  }
}

std::string Utility::FormatBytes(uint64_t bytes) {
  for (const auto& [size, name] : kByteUnits) {
    // 1536 skips GB and MB and stops at KB: 1536 / 1024 gives "1.5 KB". 1023 falls through to
    // "1023 B".
    if (size > bytes) continue;
    return Engine::Format("{0:##.##} {1}", {static_cast<double>(bytes) / static_cast<double>(size), name});
  }
  // Reached only for zero, which is smaller than even the one-byte unit.
  return "0 B";
}

}  // namespace Ostrel
