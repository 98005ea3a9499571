// The bundle pack file: all bundles of a manifest in one file, as records of name, checksum, size and bytes.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "content/manifest/records.h"

namespace Ostrel {

void WritePackFile(const std::string& path, const std::string& bundle_folder, const std::vector<BundleInfo>& bundles);

/// Reads a record up to its data, into `name`, `crc` and `size`. Throws when the pack, `pack_length` bytes long, ends
/// inside the record, or when the name would lead out of the pack's folder.
BundleInfo ReadPackRecord(std::istream& pack, uint64_t pack_length);

}  // namespace Ostrel
