/*
 * Loads the ground's material by name and level, asynchronously, and holds one asset id for it.
 * Spawning loads at once, `UpdateLod` loads again only when the level has changed, and
 * `ApplyMaterial` gives the former asset back as the new one arrives.
 */
#include "worldmap/lod/level_detail_map_ground.h"

#include <array>
#include <utility>

#include "content/resources/assets_util.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "worldmap/coords/map_frames.h"
#include "worldmap/streaming/fixed_assets.h"

namespace WorldMap {
namespace {

using Tolvane::AssetsUtil;

// Indexed by level, so level 1 takes "_lod1".
constexpr std::array kSuffixOfLevel{"_mat", "_lod1", "_lod2"};

}  // namespace

void LevelDetailMapGround::UpdateLod() {
  if (IsLodChanged()) LoadMaterial();
}

void LevelDetailMapGround::OnSpawn() {
  LoadMaterial();
  LevelDetailBase::OnSpawn();
}

void LevelDetailMapGround::OnDestroy() {
  LevelDetailBase::OnDestroy();
  AssetsUtil::Recycle(std::exchange(curMatAsset, 0));
}

void LevelDetailMapGround::LoadMaterial() {
  const int level = GetCurrentLodLevel();
  // A level past the table, such as 3, keeps the material already shown.
  if (level < 0 || level >= std::ssize(kSuffixOfLevel)) return;
  // An object named "plain(Clone)" at level 1 asks for "Assets/Arts/land/Material/plain_lod1.mat".
  const std::string path =
      fmt::format("{}{}{}.mat", ROOT, Engine::ReplaceAll(Name(), "(Clone)", ""), Engine::At(kSuffixOfLevel, level));
  if (!HasFixedAsset(path, fmt::format("give the ground its look at level {}", level))) return;
  AssetsUtil::LoadMaterial(kMapApplicant, path, [ground = Engine::Ref(this)](Tolvane::ResourceItem& item) {
    if (ground) {
      ground->ApplyMaterial(item);
    } else {
      // The ground went away during the load, so nobody else would give this asset back.
      AssetsUtil::Recycle(item.guid);
    }
  });
}

void LevelDetailMapGround::ApplyMaterial(const Tolvane::ResourceItem& item) {
  // The exchange records the new id as it hands back the old, so neither is lost or returned
  // twice.
  AssetsUtil::Recycle(std::exchange(curMatAsset, item.guid));
  const auto renderer = GetComponent<Engine::MeshRenderer>();
  if (const auto material = item.GetMaterial(); material && renderer) renderer->SetSharedMaterial(material);
}

}  // namespace WorldMap
