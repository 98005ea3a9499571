// The checksum of all content files: the standard CRC-32, as in zlib and PNG.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace Ostrel {

class CRC32 {
 public:
  static uint32_t Of(std::string_view bytes);

  /// The checksum of the stream from its position to its end. Throws when reading fails.
  uint32_t Compute(std::istream& stream);
  void Accumulate(std::string_view buffer, size_t offset = 0, size_t count = std::string_view::npos);
  void ClearCrc() { m_crc = 0; }
  uint32_t crc() const { return m_crc; }

 private:
  uint32_t m_crc = 0;
};

}  // namespace Ostrel
