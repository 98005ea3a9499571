/*
 * Runs the fog from the moment its object is loaded: a bit map with no explored tile is installed,
 * the middle of the map is opened, and the connection map is flooded from there. A map click then
 * becomes a tile, the connection map tells whether its group can be reached, and the group is
 * opened or just highlighted. What is explored lives in WarFogMgr's grid, while this class keeps
 * the object's parts, the camera and the kingdom's offset.
 */
#include "worldmap/fog/fog_system_simulation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "content/resources/assets_util.h"
#include "engine/base/lasting.h"
#include "engine/scene/transform.h"
#include "worldmap/camera/world_camera.h"
#include "worldmap/coords/pos_helper.h"
#include "worldmap/fog/fog_fades.h"
#include "worldmap/fog/war_fog_mgr.h"
#include "worldmap/streaming/fixed_assets.h"

namespace WorldMap {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tolvane::AssetsUtil;
using Tolvane::ResourceItem;

const char* const kFogTemplate = "Assets/GameRes/Weather/fogSystem.prefab";
const char* const kOpeningEffect = "Assets/Arts/Effect/operation_2002.prefab";
constexpr size_t kBitMapBytes = kFogTiles * kFogTiles / 8;
constexpr int kTilesPerWord = 64;
constexpr float kMapCentre = kMapSide / 2;
constexpr int kOpenAtStart = 7;
constexpr int kHighLevel = 2;

/// Opens the tiles of a square that read fogged, and answers which they were.
std::vector<Pos2> OpenSquare(int64_t cornerX, int64_t cornerY, int side) {
  std::vector<Pos2> opened;
  WarFogMgr::Grid().ForEachTile(cornerX, cornerY, side, [&](int x, int y) {
    // Tiles already open, if only for the moment, are skipped, so the answer holds just what this
    // call opened.
    if (!WarFogMgr::Grid().HasFogAt(x, y, true)) return;
    WarFogMgr::OpenFog(x, y);
    opened.push_back({x, y});
  });
  return opened;
}

/// The effect gives itself back.
void PlayOpeningEffect(Pos2 tile) {
  if (!HasFixedAsset(kOpeningEffect, "play where the fog opens")) return;
  // The load can end after the caller has given its list away, so the tile is captured by value.
  AssetsUtil::LoadGameObjectAsync(kMapApplicant, kOpeningEffect, [tile](ResourceItem& item) {
    item.GetGameObject()->GetTransform().SetPosition(PosHelper::TileToWorldPos(tile.x, tile.y));
  });
}

void Show(Engine::Ref<Engine::Transform> part, bool visible) {
  Engine::Require(part, "the fog object").GetGameObject().SetActive(visible);
}

}  // namespace

FogSystemSimulation& FogSystemSimulation::Instance() {
  auto& instance = Engine::Lasting<std::shared_ptr<FogSystemSimulation>>();
  if (!instance) {
    // The instance is stored before Begin runs, so a call to Instance during Begin finds it and
    // does not make a second.
    instance.reset(new FogSystemSimulation());
    instance->Begin();
  }
  return *instance;
}

void FogSystemSimulation::Begin() {
  m_camera = Client::WorldCamera::Instance(false);
  m_camera->AddMapClickListner({this, &FogSystemSimulation::OnMapClick});
  m_camera->AddViewChange({this, &FogSystemSimulation::OnMapViewChange});
  const auto arrive = [](FogSystemSimulation& self, ResourceItem& item) { self.OnFogLoaded(*item.GetGameObject()); };
  if (HasFixedAsset(kFogTemplate, "draw the fog of war"))
    m_fogSystemRIID = AssetsUtil::LoadGameObjectAsync(kMapApplicant, kFogTemplate, {this, arrive});
}

void FogSystemSimulation::OnFogLoaded(Engine::GameObject& fog) {
  const Engine::Transform& root = fog.GetTransform();
  m_fogSystem = fog;
  m_fogBorder = root.Find("fog_border");
  m_highLevelFog = root.Find("highLevelFog");
  m_mountainLevelFog = root.Find("mountainLevelFog");
  for (size_t i = 0; i < m_fogTile.size(); ++i) m_fogTile[i] = root.Find(fmt::format("fog_fullKingdom/tile{0}", i + 1));
  if (m_fogTile.front()) Show(m_fogTile.front(), false);

  // The order matters: the bit map must be installed before tiles can be opened, since on a map of
  // no size a write does nothing, and the flood comes last because it starts from the opened
  // centre.
  WarFogMgr::InitFogSystem(kFogTiles, std::string(kBitMapBytes, '\0'), nullptr);
  WarFogMgr::ChangeLevel(kHighLevel);
  const Pos2 centre = Pos2Tile(kMapCentre, kMapCentre);
  OpenSquare(int64_t{centre.x} - kOpenAtStart / 2, int64_t{centre.y} - kOpenAtStart / 2, kOpenAtStart);
  RebuildConnection();
}

void FogSystemSimulation::OnRemove() {
  m_isDispose = true;
  if (m_camera) {
    m_camera->RemoveMapClickListner({this, &FogSystemSimulation::OnMapClick});
    m_camera->RemoveViewChange({this, &FogSystemSimulation::OnMapViewChange});
  }
  m_fogSystem = nullptr;
  AssetsUtil::Recycle(std::exchange(m_fogSystemRIID, 0));
}

void FogSystemSimulation::SetFogBorderVisible(bool visible) const { Show(m_fogBorder, visible); }

void FogSystemSimulation::UnlocakAllFog() const {
  // Show throws while a part is missing, so the bit map is not replaced before the fog object is
  // there.
  Show(m_highLevelFog, false);
  Show(m_mountainLevelFog, false);
  WarFogMgr::InitFogSystem(kFogTiles, std::string(kBitMapBytes, '\xff'), nullptr);
}

void FogSystemSimulation::OpenFog(int64_t id, uint64_t flag) const {
  // The upper bound keeps the tile index within an int: with 32 bits the largest id, 33554431,
  // ends at index 2147483584.
  if (id < 1 || id > std::numeric_limits<int>::max() / kTilesPerWord) return;
  for (int bit = 0; bit < kTilesPerWord; ++bit) {
    // FogIndexToTile counts from 1: word 2, bit 3 gives 1 * 64 + 3 + 1 = 68, which is tile 67
    // counted from 0.
    const Pos2 tile = PosHelper::FogIndexToTile(static_cast<int>(id - 1) * kTilesPerWord + bit + 1);
    if ((flag >> bit & 1) != 0 && WarFogMgr::Grid().HasFogAt(tile.x, tile.y, false)) WarFogMgr::OpenFog(tile.x, tile.y);
  }
}

void FogSystemSimulation::RebuildConnection() {
  const Pos2 centre = Pos2Tile(kMapCentre, kMapCentre);
  WarFogMgr::Grid().BuildConnections(centre.x, centre.y, true);
  m_bBuildConnect = true;
}

void FogSystemSimulation::OnMapClick(float x, float y) {
  if (WarFogMgr::IsAllFogClear()) return;
  if (!m_bBuildConnect) RebuildConnection();
  // Comes before the test for open ground, so a click there also takes the last highlight away.
  WarFogMgr::RemoveFadeGroupByType(FADE_TYPE_CLICK);

  const Pos2 tile = Pos2Tile(x, y);
  const uint16_t connection = WarFogMgr::Grid().CanExploreTile(tile.x, tile.y, false);
  if (connection == FogGrid::ConnectionOpen) return;
  WarFogMgr::CreateFadeGroup(GetFadeGroupId(x, y, m_groupSize), FADE_TYPE_CLICK, m_groupSize);
  if (connection != FogGrid::ConnectionClose) return;

  // The corner is found with GROUP_SIZE but the side is m_groupSize; both are 5 and must stay
  // equal, or the square would no longer match the group.
  std::vector<Pos2> opened = OpenSquare(FogGrid::GroupCorner(tile.x), FogGrid::GroupCorner(tile.y), m_groupSize);
  std::ranges::for_each(opened, PlayOpeningEffect);
  if (!opened.empty()) WarFogMgr::CrateFadeFog(std::move(opened));
}

bool FogSystemSimulation::IsClickUnlockFog(float x, float y) const {
  if (WarFogMgr::IsAllFogClear()) return false;
  const auto camera = Client::WorldCamera::Instance(false);
  const Vector3 ground = camera->GetTouchTerrainPos(*camera->GetCamera(), x, y);
  const Pos2 tile = Pos2Tile(ground.x, ground.z);
  // Fog that cannot be reached yet counts too, as a click there still highlights its group.
  return WarFogMgr::Grid().CanExploreTile(tile.x, tile.y, false) != FogGrid::ConnectionOpen;
}

Pos2 FogSystemSimulation::Pos2Tile(float worldX, float worldY) const {
  using Engine::Mathf::FloorToInt;
  // Rounds down and not towards zero: half a tile west of the offset gives -1, off the map, where
  // a cast would give tile 0.
  return {FloorToInt((worldX - m_kingdomOffsetX) / TIlE_BASE_SIZE),
          FloorToInt((worldY - m_kingdomOffsetY) / TIlE_BASE_SIZE)};
}

Vector2 FogSystemSimulation::Tile2Pos(int tx, int ty) const {
  return Vector2{m_kingdomOffsetX, m_kingdomOffsetY} + ToVector({tx, ty}) * TIlE_BASE_SIZE;
}

int FogSystemSimulation::Tile2Id(int tx, int ty) const { return WarFogMgr::FadeTile2Id(tx, ty); }

// Tile (12, 7) with a group size of 5 has its corner at (10, 5). The id is of the fade numbering,
// whereas GetGroupIdByPos answers in the grid's.
int FogSystemSimulation::GetFadeGroupId(float worldX, float worldY, int groupSize) const {
  const Pos2 tile = Pos2Tile(worldX, worldY);
  return Tile2Id(FogGrid::GroupCorner(tile.x, groupSize), FogGrid::GroupCorner(tile.y, groupSize));
}

int FogSystemSimulation::GetGroupIdByPos(float worldX, float worldY) const {
  const Pos2 tile = Pos2Tile(worldX, worldY);
  return WarFogMgr::Grid().GetGroupIdByTile(tile.x, tile.y);
}

Vector3 FogSystemSimulation::GetGroupFogCenterPos(float worldX, float worldY, int groupSize) const {
  const float half = static_cast<float>(groupSize) * TIlE_BASE_SIZE / 2;
  return {worldX + half, 0, worldY + half};
}

Pos2 FogSystemSimulation::InnerTile(float x, float y) const {
  // A tile at -3 becomes 5, so a point outside the map is answered for by a tile inside.
  const auto inner = [](int tile) { return std::clamp(tile, FogGrid::GROUP_SIZE, kFogTiles - FogGrid::GROUP_SIZE); };
  const Pos2 tile = Pos2Tile(x, y);
  return {inner(tile.x), inner(tile.y)};
}

Vector2 FogSystemSimulation::FindClosestAtWorldPos2(float x, float y,
                                                    const std::unordered_set<int>& ignoredGroups) const {
  const Pos2 tile = InnerTile(x, y);
  const Vector2 closest = WarFogMgr::FindFogClosestAt(tile.x, tile.y, ignoredGroups);
  return Tile2Pos(Engine::Mathf::ToInt(closest.x), Engine::Mathf::ToInt(closest.y));
}

bool FogSystemSimulation::HasFogAtWorldPos(float x, float y) const {
  const Pos2 tile = InnerTile(x, y);
  return WarFogMgr::Grid().HasFogAt(tile.x, tile.y, true);
}

std::vector<Pos2> FogSystemSimulation::GetGroupFog(float x, float y) const {
  const Pos2 tile = InnerTile(x, y);
  std::vector<Pos2> offsets;
  WarFogMgr::Grid().ForEachTileOfGroup(tile.x, tile.y, [&](int tileX, int tileY) {
    // Goes by the explored bit alone, so a tile opened for the moment is still listed; tile (12,
    // 7) goes in as (2, 2).
    if (WarFogMgr::Grid().HasFogAt(tileX, tileY, false))
      offsets.push_back({tileX % FogGrid::GROUP_SIZE, tileY % FogGrid::GROUP_SIZE});
  });
  return offsets;
}

}  // namespace WorldMap
