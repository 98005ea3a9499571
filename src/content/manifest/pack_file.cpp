/*
 * Writes bundles as records laid end to end, and reads back the head of one. A record is the name
 * behind its length, a 4-byte crc, an 8-byte size and then the bundle's bytes. There is no count
 * and no index, so a reader reaches the next record by skipping `size` bytes from where
 * `ReadPackRecord` left the stream.
 */
#include "content/manifest/pack_file.h"

#include <climits>
#include <fstream>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Ostrel {
namespace {

// The name's length is an unsigned LEB128 number.
constexpr int kGroupBits = 7;
constexpr uint8_t kMoreGroups = 0x80;
// Five groups of 7 bits carry 35 bits. A fifth byte that still announces more counts as damage.
constexpr int kMaxGroups = 5;

// The cast keeps the low 8 bits. 300 is 0x12C, so it goes out as 0xAC and then 300 >> 7 = 2.
void WriteLength(std::ostream& pack, size_t length) {
  for (; length >= kMoreGroups; length >>= kGroupBits) pack.put(static_cast<char>(length | kMoreGroups));
  pack.put(static_cast<char>(length));
}

template <class Integer>
void WriteLittleEndian(std::ostream& pack, Integer value) {
  for (size_t i = 0; i < sizeof(Integer); ++i) pack.put(static_cast<char>(value >> (i * CHAR_BIT)));
}

[[noreturn]] void ThrowDamaged() { throw Engine::Error("The pack file is truncated or damaged."); }

template <class Integer>
Integer ReadLittleEndian(std::istream& pack) {
  Integer value = 0;
  // Past the end `get` answers -1 and fails the stream, so one check after the loop covers all the
  // bytes.
  for (size_t i = 0; i < sizeof(Integer); ++i) value |= static_cast<Integer>(pack.get()) << (i * CHAR_BIT);
  if (!pack) ThrowDamaged();
  return value;
}

uint64_t ReadLength(std::istream& pack) {
  uint64_t length = 0;
  for (int group = 0; group < kMaxGroups; ++group) {
    const auto byte = ReadLittleEndian<uint8_t>(pack);
    length |= static_cast<uint64_t>(byte & ~kMoreGroups) << (group * kGroupBits);
    if (byte < kMoreGroups) return length;
  }
  ThrowDamaged();
}

}  // namespace

void WritePackFile(const std::string& path, const std::string& bundle_folder, const std::vector<BundleInfo>& bundles) {
  std::ofstream pack(path, std::ios::binary);
  for (const BundleInfo& bundle : bundles) {
    const std::string file = bundle_folder + "/" + bundle.name;
    WriteLength(pack, bundle.name.size());
    pack << bundle.name;
    WriteLittleEndian(pack, bundle.crc);
    WriteLittleEndian(pack, bundle.size);
    pack << Engine::Require(Engine::Files::Read(file), file);
  }
  if (!pack.flush()) throw Engine::Error("cannot write {}", path);
}

BundleInfo ReadPackRecord(std::istream& pack, uint64_t pack_length) {
  const auto within_pack = [&](uint64_t count) {
    // Compares with what is left instead of adding to the position, where a huge count could wrap
    // around.
    if (count > pack_length - static_cast<uint64_t>(pack.tellg())) ThrowDamaged();
    return count;
  };
  BundleInfo record;
  const uint64_t name_length = within_pack(ReadLength(pack));
  // Both checks come before the `resize`, so a damaged length cannot ask for a huge buffer.
  if (name_length > PATH_MAX) ThrowDamaged();
  record.name.resize(name_length);
  pack.read(record.name.data(), std::ssize(record.name));
  record.crc = ReadLittleEndian<uint32_t>(pack);
  record.size = within_pack(ReadLittleEndian<uint64_t>(pack));
  if (!Engine::Files::StaysInside(record.name)) throw Engine::Error("Unsafe bundle name '{}'", record.name);
  return record;
}

}  // namespace Ostrel
