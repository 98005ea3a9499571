// Malformed JSON, and "Assets/..." paths to files that are not there.
#include "pack/checks.h"
#include "pack/content_tree.h"

namespace Pack::Checks {

void References(const ContentTree& tree, Problems& problems) { FindReferences(tree, &problems); }

}  // namespace Pack::Checks
