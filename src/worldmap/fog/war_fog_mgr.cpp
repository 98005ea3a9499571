/*
 * Keeps the grid of fogged tiles and the mask textures that show them in step, and runs timed
 * effects over both. The static calls share one state: a lasting change goes to the grid first and
 * is then painted into the masks. Highlights and fades are only recorded when asked for, and
 * advance in `Update`, which uploads the marked masks last. `OnCreate` has to find the two fog
 * planes before `InitFogSystem` binds the masks to them, unless the map is all clear.
 */
#include "worldmap/fog/war_fog_mgr.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/ordered_map.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "worldmap/fog/fog_fades.h"
#include "worldmap/fog/fog_masks.h"
#include "worldmap/fog/fog_tile_objects.h"

namespace WorldMap {
namespace {

using Engine::Ref;
using Engine::Transform;

constexpr float kFadeOutSeconds = 1;

struct FogState {
  FogGrid grid;
  FogMasks masks;
  // Keyed by `FadeTile2Id` of the group's corner tile. The order matters: `RemoveFadeGroupByType`
  // takes the first match as the oldest.
  Engine::OrderedMap<int, FadeGroup> Groups;
  std::vector<FadeTile> FadeTileFog;
  Ref<Transform> HighLevelFog;
  Ref<Transform> MountainLevelFog;
};

FogState& Fog() { return Engine::Lasting<FogState>(); }

Engine::Material& MaterialOf(Ref<Transform> plane) {
  const auto renderer = Engine::Require(plane, "the fog object").GetComponent<Engine::MeshRenderer>();
  return *Engine::Require(renderer, "the fog plane's renderer").GetMaterial();
}

}  // namespace

FogGrid& WarFogMgr::Grid() { return Fog().grid; }

FogMasks& WarFogMgr::Masks() { return Fog().masks; }

void WarFogMgr::InitFogSystem(int mapSize, std::string unlockedData, Ref<Transform> lowLevelTrans) {
  // Has to be worked out before the string is moved into the grid. One byte other than 0xff makes
  // it false.
  const bool allClear = std::ranges::all_of(unlockedData, [](char byte) { return byte == '\xff'; });
  Grid().Install(mapSize, std::move(unlockedData));
  Fog().FadeTileFog.clear();
  Fog().Groups.Clear();
  FogTileObjects::Get().ClearAllFogTileCache();
  FogTileObjects::Get().LowLevelFogTrans = lowLevelTrans;
  FogMasks& masks = Masks();
  masks.Prepare(Grid().Size(), allClear);
  FogNumber = 0;
  // With nothing fogged the planes are not touched, so they may be absent, and `FogNumber` stays
  // 0, which `IsAllFogOpen` reads as open.
  if (allClear) return;

  masks.LodMask->Fill(FogMasks::MaskColor);
  // The alpha mask starts clear, and the loop then marks just the fogged tiles, counting them as
  // it goes.
  masks.LodMaskAlpha->Fill(FogMasks::MaskClear);
  Grid().ForEachTile(0, 0, Grid().Size(), [&](int x, int y) {
    if (!Grid().HasFogAt(x, y, false)) return;
    ++FogNumber;
    masks.SetPixel(masks.LodMaskAlpha.get(), x, y, FogMasks::MaskHas, false);
  });
  masks.Upload();
  MaterialOf(Fog().HighLevelFog).SetTexture("_MaskTex", masks.LodMask);
  MaterialOf(Fog().HighLevelFog).SetTexture("_MaskTexAlpha", masks.LodMaskAlpha);
  MaterialOf(Fog().MountainLevelFog).SetTexture("_MaskTex", masks.LodMask);
}

void WarFogMgr::Destroy() {
  // Drops the records without going through `RemoveFadeGroupById`, so no tile is repainted.
  Fog().Groups.Clear();
  Grid().ClearTempOpens();
}

void WarFogMgr::OpenFog(int x, int y) {
  if (!Grid().Contains(x, y)) return;
  Grid().SetExplored(x, y, true);
  Masks().PaintTile(x, y, false, true);
  --FogNumber;
  // Comes after `SetExplored`, so that the connection map grows from a tile that already counts as
  // explored.
  Grid().ExtendConnections(x, y);
}

void WarFogMgr::CloseFog(int x, int y) {
  // `AddFog` makes no such check. Returning here also keeps `FogNumber` from counting a tile
  // outside the grid.
  if (!Grid().Contains(x, y)) return;
  AddFog(x, y);
  ++FogNumber;
  Grid().ForgetConnection(x, y);
}

void WarFogMgr::CloseGroupFog(int x, int y) {
  Grid().ForEachTileOfGroup(x, y, [](int tileX, int tileY) { CloseFog(tileX, tileY); });
}

void WarFogMgr::AddFog(int x, int y) {
  Grid().SetExplored(x, y, false);
  Masks().PaintTile(x, y, true, true);
}

bool WarFogMgr::AddTempOpenFog(int x, int y) {
  if (!Grid().OpenForNow(x, y)) return false;
  Masks().PaintTile(x, y, false, true);
  return true;
}

void WarFogMgr::RemoveTempOpenFog(int x, int y) {
  // The mask is fogged again only if the tile still has fog of its own: one that `OpenFog` opened
  // in the meantime stays clear.
  if (Grid().EndOpenForNow(x, y) && Grid().HasFogAt(x, y, false)) Masks().PaintTile(x, y, true, true);
}

bool WarFogMgr::IsAllFogClear() { return Masks().AllFogClear; }

// Tile (3, 2) becomes 2 * 100000 + 3 = 200003. `tx` must lie in 0 to 99999 for the id to be
// unique. The sum is made in 64 bits but returned as an int, which holds it for `ty` up to 21473.
int WarFogMgr::FadeTile2Id(int tx, int ty) { return static_cast<int>(tx + int64_t{ty} * ID_FORMATER); }

Pos2 WarFogMgr::FadeId2Tile(int id) {
  // Undoes `FadeTile2Id`: 200003 leaves a remainder of 3 for x, and 2.00003 rounds down to 2 for
  // y.
  return {id % ID_FORMATER, Engine::Mathf::FloorToInt(static_cast<double>(id) / ID_FORMATER)};
}

bool WarFogMgr::CreateFadeGroup(int id, int type, int groupSize) {
  if (const FadeGroup* existing = Fog().Groups.Find(id)) {
    if (type != FADE_TYPE_EXPLORE || existing->fadeType == type) return true;
    // Removing it this way repaints the old highlight's tiles before the new group takes over the
    // id.
    RemoveFadeGroupById(id);
  }
  const Pos2 corner = FadeId2Tile(id);
  Fog().Groups.Add(id, {.fadeType = type, .tileX = corner.x, .tileY = corner.y, .groupSize = groupSize});
  return true;
}

void WarFogMgr::RemoveFadeGroupById(int id) {
  const FadeGroup* group = Fog().Groups.Find(id);
  if (!group) return;
  if (!IsAllFogClear()) {
    Grid().ForEachTile(group->tileX, group->tileY, group->groupSize, [](int x, int y) {
      // Puts back what the grid says about each tile, since the highlight may have left the mask
      // and the tile's object at some point of its fade.
      Masks().PaintTile(x, y, Grid().HasFogAt(x, y, true), !IsHighLevel());
      FogTileObjects::Get().SetFogTileColor(x, y, Engine::Color::White(), 1);
    });
    // At the high level one upload after the loop serves the whole group.
    if (IsHighLevel()) Masks().Upload();
  }
  // Must stay last: `group` points into the map and is read by the loop above.
  Fog().Groups.Remove(id);
}

void WarFogMgr::RemoveFadeGroupByType(int type) {
  const auto oldest = std::ranges::find(Fog().Groups, type, [](const auto& entry) { return entry.second.fadeType; });
  if (oldest != Fog().Groups.end()) RemoveFadeGroupById(oldest->first);
}

void WarFogMgr::CrateFadeFog(std::vector<Pos2> tiles) {
  Fog().FadeTileFog.emplace_back(std::move(tiles), kFadeOutSeconds);
}

Engine::Vector2 WarFogMgr::FindFogClosestAt(int x, int y, const std::unordered_set<int>& ignoredGroups) {
  std::vector<Pos2> highlighted;
  for (const auto& [id, group] : Fog().Groups) {
    Grid().ForEachTile(group.tileX, group.tileY, FogGrid::GROUP_SIZE, [&](int tileX, int tileY) {
      // Highlighted tiles are opened for the moment so that the search passes over them. Only
      // those opened here are noted, so a tile that someone else had already opened is not closed
      // again below.
      if (AddTempOpenFog(tileX, tileY)) highlighted.push_back({tileX, tileY});
    });
  }
  const auto closest = Grid().FindClosest(x, y, [&](int groupId) { return ignoredGroups.contains(groupId); });
  for (const Pos2 tile : highlighted) RemoveTempOpenFog(tile.x, tile.y);
  return ToVector(closest.value_or(highlighted.empty() ? Pos2{} : highlighted.back()));
}

void WarFogMgr::SaveDisabled(const std::string& path, std::string disabledData) {
  try {
    Engine::Files::Write(path, disabledData);
  } catch (const Engine::Error&) {  // NOLINT(bugprone-empty-catch): the file is only a cache.
  }
  // The data is moved only after the write has used it, and the grid takes it even when the write
  // failed.
  Grid().SetDisabled(std::move(disabledData));
}

bool WarFogMgr::LoadDisabled(const std::string& path, int minSize) {
  std::optional<std::string> bytes = Engine::Files::Read(path);
  // Here the grid keeps its old data, whereas a file that is too short has already replaced it
  // when the answer is false.
  if (!bytes) return false;
  Grid().SetDisabled(std::move(*bytes));
  return std::ssize(Grid().Disabled()) > minSize;
}

Engine::Vector3 WarFogMgr::GetWorldHitPosition(float x, float y) {
  const Engine::Ray ray = Engine::Require(Engine::Camera::Main(), "the main camera").ScreenPointToRay({x, y});
  const auto hit = Engine::Physics::Raycast(ray, Engine::Mathf::kInfinity,
                                            Engine::Layers::Mask(Engine::Layers::Find("FogCollider")));
  return hit ? hit->point : Engine::Vector3{};
}

void WarFogMgr::OnCreate() {
  Fog().HighLevelFog = GetTransform().Find("highLevelFog");
  Fog().MountainLevelFog = GetTransform().Find("mountainLevelFog");
}

void WarFogMgr::Update() {
  FogState& fog = Fog();
  for (auto& [id, group] : fog.Groups)
    IsHighLevel() ? group.UpdateHighLevel(fog.grid, fog.masks) : group.UpdateLowLevel(fog.grid);
  // Stepped once a frame however many groups there are, as the pulse belongs to the type and not
  // to one group.
  if (!fog.Groups.empty() && !IsHighLevel()) FadeGroup::StepLowLevelPulse();
  for (FadeTile& fade : fog.FadeTileFog) fade.Update(fog.masks);
  // Runs after the updates, so a fade paints its last step before it is dropped.
  std::erase_if(fog.FadeTileFog, [](const FadeTile& fade) { return fade.WilllDelete(); });
  // Last, so that what the groups and fades painted in this frame goes up together.
  fog.masks.UploadIfMarked();
}

void WarFogMgr::OnDestroy() {
  if (Engine::Application::IsQuitting()) return;
  FogTileObjects::Get().AbandonLoads();
  FogTileObjects::Get().ClearAllFogTileCache();
}

}  // namespace WorldMap
