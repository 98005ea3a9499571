/*
 * Reads a manifest's side file in two tempers. `Load` falls back to zeros, even field by field,
 * while `LoadStrict` yields nothing unless the whole text fits.
 */
#include "content/manifest/manifest_version_file.h"

#include "content/manifest/string_extensions.h"
#include "engine/base/files.h"

namespace Ostrel {

ManifestVersionFile ManifestVersionFile::Load(const std::string& path) {
  const std::string text = Engine::Files::Read(path).value_or("");
  const std::vector<std::string_view> fields = Engine::Split(text, ',');
  // A missing file was read as empty text, which is too short as well and ends here.
  if (fields.size() < 3) return {};
  return {.version = StringExtensions::IntValue(fields[0]), .crc = StringExtensions::UIntValue(fields[2])};
}

std::optional<ManifestVersionFile> ManifestVersionFile::LoadStrict(const std::string& path) {
  const std::optional<std::string> text = Engine::Files::Read(path);
  if (!text) return std::nullopt;
  const std::vector<std::string_view> fields = Engine::Split(*text, ',');
  if (fields.size() != 3) return std::nullopt;
  const auto version = Engine::TryParse<int32_t>(fields[0]);
  const auto length = Engine::TryParse<uint64_t>(fields[1]);
  const auto crc = Engine::TryParse<uint32_t>(fields[2]);
  // The length has to parse but is not kept. "7,120,99" gives version 7 and crc 99.
  if (!version || *version < 0 || !length || !crc) return std::nullopt;
  return ManifestVersionFile{.version = *version, .crc = *crc};
}

}  // namespace Ostrel
