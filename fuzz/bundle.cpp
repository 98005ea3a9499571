// A bundle archive: opened, every entry read, and every entry loaded as an asset of the bundle.
#include <algorithm>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/bundles/archive.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/scene/game_object.h"
#include "support.h"

namespace Fuzz {

/// The sample's bundles up to this size; the larger ones add little but time.
constexpr uintmax_t kLargestSeed = 64 * 1024;

std::vector<std::string> Seeds() {
  // Built in memory, so there is a seed even when no packed bundle is small enough. Its cart
  // refers to the wheel by path, which makes loading one entry lead to another.
  std::vector<std::string> seeds{
      Engine::Archive::Build({{"Assets/Prefabs/Cart.prefab",
                               R"({"type": "Template", "children": [{"template": "Assets/Parts/Wheel.prefab"}]})"},
                              {"Assets/Parts/Wheel.prefab", R"({"type": "Template"})"},
                              {"Assets/Scenes/Yard.scene", R"({"type": "Scene", "objects": [{"name": "Well"}]})"}})};
  std::vector<std::filesystem::path> small;
  for (const auto& entry : std::filesystem::directory_iterator(PackedFolder() + "/Content/Bundles")) {
    if (entry.path().extension() == ".bundle" && entry.file_size() <= kLargestSeed) small.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting keeps the numbering of the seeds the same from
  // run to run.
  std::ranges::sort(small);
  for (const auto& path : small) seeds.push_back(*Engine::Files::Read(path.string()));
  return seeds;
}

void Use(const std::string& bytes) {
  OpenWindow();
  const std::string path = OnDisk(bytes, "input.bundle");
  std::vector<std::string> names;
  if (const auto archive = Engine::Archive::Open({path})) {
    names = archive->Names();
    // Each entry is tried on its own, so one that is refused does not keep the later ones from
    // being read.
    for (size_t i = 0; i < names.size(); ++i) Refuses([&] { archive->Read(i); });
  }
  const auto bundle = Engine::AssetBundle::LoadFromFile({path});
  if (!bundle) return;
  // "Yard" and "Cart" are the built seed's files without folder or extension; the loop below asks
  // by full name.
  bundle->ScenePath("Yard");
  bundle->LoadAsset("Cart", Engine::TypeOf<Engine::GameObject>());
  for (const std::string& name : names) bundle->LoadAsset(name, Engine::TypeOf<Engine::Asset>());
}

}  // namespace Fuzz
