#include "content/manifest/manifest_version_file.h"

#include "content/manifest/string_extensions.h"
#include "engine/base/files.h"

namespace Ostrel {

ManifestVersionFile ManifestVersionFile::Load(const std::string& path) {
  const std::string text = Engine::Files::Read(path).value_or("");
  const std::vector<std::string_view> fields = Engine::Split(text, ',');
  if (fields.size() < 3) return {};
  return {.version = StringExtensions::IntValue(fields[0]), .crc = StringExtensions::UIntValue(fields[2])};
}

}  // namespace Ostrel
