/*
 * Computes a CRC-32 with zlib piece by piece: m_crc carries the result so far into each
 * Accumulate, so it does not matter where the data is cut.
 */
#include "content/download/crc32.h"

#include <zlib.h>

#include <array>
#include <istream>

#include "engine/base/error.h"

namespace Ostrel {
namespace {

constexpr size_t kBlockSize = 4096;

}  // namespace

uint32_t CRC32::Of(std::string_view bytes) {
  CRC32 checksum;
  checksum.Accumulate(bytes);
  return checksum.crc();
}

uint32_t CRC32::Compute(std::istream& stream) {
  ClearCrc();
  std::array<char, kBlockSize> block{};
  // 5000 bytes come as 4096 and 904; the short read ends the loop, and gcount keeps stale block
  // content out.
  while (stream) {
    stream.read(block.data(), block.size());
    Accumulate({block.data(), static_cast<size_t>(stream.gcount())});
  }
  // Reaching the end also sets the fail bit, so only bad tells a read error.
  if (stream.bad()) throw Engine::Error("Cannot read the data to checksum");
  return m_crc;
}

void CRC32::Accumulate(std::string_view buffer, size_t offset, size_t count) {
  const std::string_view bytes = buffer.substr(offset, count);
  if (bytes.empty()) return;  // zlib would take a null pointer as a request to start over
  m_crc = crc32_z(m_crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace Ostrel
