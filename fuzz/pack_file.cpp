// The bundle pack file, unpacked into its folder on the unpacking thread as after a download.
#include <thread>

#include "content/download/crc32.h"
#include "content/manifest/pack_file.h"
#include "content/versions/unpack_binary.h"
#include "engine/base/files.h"
#include "engine/bundles/archive.h"
#include "support.h"
#include "support/test_support.h"

namespace Fuzz {

namespace Files = Engine::Files;

std::vector<std::string> Seeds() {
  const std::string folder = Testing::ScratchFolder() + "/bundles";
  std::vector<Ostrel::BundleInfo> bundles;
  for (const char* name : {"parts.bundle", "Iron/nails.bundle"}) {
    const std::string bytes = Engine::Archive::Build({{"Assets/a.prefab", R"({"type": "Template"})"}, {name, name}});
    // The file lies under the bundle's own name inside the folder, since the pack writer gets only
    // that folder and the list. "Iron/nails.bundle" adds a name with a subfolder.
    OnDisk(bytes, std::string("bundles/") + name);
    Ostrel::BundleInfo& bundle = bundles.emplace_back();
    bundle.name = name;
    bundle.crc = Ostrel::CRC32::Of(bytes);
    bundle.size = bytes.size();
  }
  Ostrel::WritePackFile(folder + "/main.bin", folder, bundles);
  bundles.back().crc = 0;  // which skips the check
  Ostrel::WritePackFile(folder + "/unchecked.bin", folder, bundles);
  return {*Files::Read(folder + "/main.bin"), *Files::Read(folder + "/unchecked.bin")};
}

void Use(const std::string& bytes) {
  Ostrel::UnpackBinary::MaxBandwidth = 0;
  // Clears what the last input unpacked, so that no input sees files of another; OnDisk then makes
  // the folder again.
  Files::RemoveFolder(Testing::ScratchFolder() + "/unpacked");
  const auto unpack = Ostrel::Operation::Launch<Ostrel::UnpackBinary>(OnDisk(bytes, "unpacked/main.bin"));
  // The unpacking runs on its own thread, so this loop plays the part of the main loop and yields
  // between updates.
  while (!unpack->isDone()) {
    Ostrel::Operation::UpdateOperations();
    std::this_thread::yield();
  }
  // The loop ends as soon as the operation is done, so one more update follows its completion
  // before the next input launches another.
  Ostrel::Operation::UpdateOperations();
}

}  // namespace Fuzz
