// The manifest's side file, "version,length,crc".
#include "content/manifest/manifest_version_file.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {PackedFile("Content/Bundles/main.version")}; }

// A shipped side file is read leniently, one from the server strictly.
void Use(const std::string& bytes) {
  const std::string path = OnDisk(bytes, "main.version");
  Ostrel::ManifestVersionFile::Load(path);
  Ostrel::ManifestVersionFile::LoadStrict(path);
}

}  // namespace Fuzz
