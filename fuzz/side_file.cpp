// The manifest's side file, "version,length,crc".
#include "content/manifest/manifest_version_file.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {PackedFile("Content/Bundles/main.version")}; }

void Use(const std::string& bytes) { Ostrel::ManifestVersionFile::Load(OnDisk(bytes, "main.version")); }

}  // namespace Fuzz
