// The files of the content folders that the packer did not take in: backups and swap files, which a game maker may have
// meant to ship, and files that it refused.
#include "pack/checks.h"
#include "pack/content_tree.h"

namespace Pack::Checks {

void Folders(const ContentTree& tree, Problems& problems) {
  for (const std::string& path : tree.leftovers)
    problems.Warning(path, "", "an editor's leftover, which is not packed");
  for (const auto& [path, reason] : tree.refused) {
    const std::string prefix = path + ": ";
    problems.Error(path, "", reason.starts_with(prefix) ? reason.substr(prefix.size()) : reason);
  }
}

}  // namespace Pack::Checks
