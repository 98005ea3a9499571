/*
 * Turns manifest records into lines and back, with each `Serialize` writing the fields in the
 * order that its `Deserialize` reads. A list of ids takes up one field, with bars between the ids.
 */
#include "content/manifest/records.h"

#include "content/manifest/string_extensions.h"
#include "engine/base/error.h"

namespace Ostrel {
namespace {

using namespace StringExtensions;

constexpr std::string_view kIdSeparator = "|";

}  // namespace

// Surplus fields are no error; the callers leave them unread.
std::vector<std::string_view> SplitFields(std::string_view line, size_t least) {
  std::vector<std::string_view> fields = Engine::Split(line, ',');
  if (fields.size() < least) throw Engine::Error("expected {} fields, found {}", least, fields.size());
  return fields;
}

void AssetInfo::Deserialize(std::string_view line) {
  const auto fields = SplitFields(line, 2);
  id = IntValue(fields[0]);
  bundle = IntValue(fields[1]);
}

std::string AssetInfo::Serialize() const { return fmt::format("{0},{1}", id, bundle); }

// "3,ui,99,2048,4|5,1" gives id 3, assets 4 and 5, and bundle 1 as the dependency. A malformed id
// throws after the earlier fields have been set.
void BundleInfo::Deserialize(std::string_view line) {
  const auto fields = SplitFields(line, 6);
  id = IntValue(fields[0]);
  name = fields[1];
  crc = UIntValue(fields[2]);
  size = ULongValue(fields[3]);
  assets = IntArrayValue(fields[4], kIdSeparator);
  deps = IntArrayValue(fields[5], kIdSeparator);
}

// Nothing is escaped, so a comma in the name would shift the fields behind it.
std::string BundleInfo::Serialize() const {
  return fmt::format("{0},{1},{2},{3},{4},{5}", id, name, crc, size, Join(kIdSeparator, assets),
                     Join(kIdSeparator, deps));
}

void GroupInfo::Deserialize(std::string_view line) {
  const auto fields = SplitFields(line, 2);
  name = fields[0];
  bundles = IntArrayValue(fields[1], kIdSeparator);
}

std::string GroupInfo::Serialize() const { return name + "," + Join(kIdSeparator, bundles); }

}  // namespace Ostrel
