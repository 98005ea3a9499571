// Sounds, pictures, models and shaders that the client's readers refuse.
#include "pack/checks.h"
#include "pack/content_store.h"

namespace Pack::Checks {

void Media(const ContentTree& tree, Problems& problems) {
  ContentStore store(tree);
  for (const auto& [path, content] : tree.assets) {
    if (!IsMedia(path)) continue;
    try {
      store.Load<Engine::Asset>(path);
    } catch (const std::exception& failure) {
      problems.Error(path, "", ContentStore::Reason(path, failure));
    }
    // Each file on its own: what was decoded is not needed again.
    store.ForgetUnused();
  }
}

}  // namespace Pack::Checks
