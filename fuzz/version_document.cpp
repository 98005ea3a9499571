// The version document that the boot fetches, for a device on its channel's test list and for one that is not.
#include "content/boot/version_document.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return {Specimen("version.json")}; }

void Use(const std::string& bytes) {
  for (const char* device : {"tester", "player"}) {
    Refuses([&] { App::VersionDocument::Parse(bytes, "store", device); });
  }
}

}  // namespace Fuzz
