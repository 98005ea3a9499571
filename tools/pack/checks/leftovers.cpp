// The backups and swap files that the packer passed over: a game maker may have meant to ship one of them.
#include "pack/checks.h"
#include "pack/content_tree.h"

namespace Pack::Checks {

void Leftovers(const ContentTree& tree, Problems& problems) {
  for (const std::string& path : tree.leftovers)
    problems.Warning(path, "", "an editor's leftover, which is not packed");
}

}  // namespace Pack::Checks
