/*
 * Publishes the fog to scripts as two types. WarFogMgr also carries the members of the grid, the
 * masks and the tile objects, so a script sees one class where C++ has four. FogSystemSimulation
 * is described apart, with its world coordinates and its one instance. The quoted names are what
 * scripts go by, so their spelling, odd as it sometimes is, cannot change without changing the
 * scripts too.
 */
#include "worldmap/fog/register.h"

#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "worldmap/fog/fog_fades.h"
#include "worldmap/fog/fog_masks.h"
#include "worldmap/fog/fog_system_simulation.h"
#include "worldmap/fog/fog_tile_objects.h"
#include "worldmap/fog/war_fog_mgr.h"

namespace WorldMap {
namespace {

using Engine::Color;

/// A script names groups by the keys of a table.
using GroupDictionary = std::optional<std::unordered_map<int, Engine::Argument>>;

// Takes the keys and drops the values, so {12: true, 40: false} gives both 12 and 40. No table
// gives the empty set, which ignores no group.
std::unordered_set<int> KeysOf(const GroupDictionary& groups) {
  std::unordered_set<int> keys;
  if (!groups) return keys;
  for (const auto& [id, value] : *groups) keys.insert(id);
  return keys;
}

std::pair<int, int> Spread(Pos2 pair) { return {pair.x, pair.y}; }

FogGrid& Grid() { return WarFogMgr::Grid(); }
FogMasks& Masks() { return WarFogMgr::Masks(); }
FogTileObjects& Objects() { return FogTileObjects::Get(); }

// Written once for both types, so that their values cannot drift apart. The connection values are
// widened from uint16_t to int.
template <class T>
void DescribeSharedConstants(Engine::Type<T>& type) {
  type.Constant("ID_FORMATER", WarFogMgr::ID_FORMATER)
      .Constant("FADE_TYPE_CLICK", FADE_TYPE_CLICK)
      .Constant("FADE_TYPE_EXPLORE", FADE_TYPE_EXPLORE)
      .Constant("NotConnection", int{FogGrid::NotConnection})
      .Constant("ConnectionOpen", int{FogGrid::ConnectionOpen})
      .Constant("ConnectionClose", int{FogGrid::ConnectionClose});
}

// FogGrid is not registered itself, so its methods are wrapped in lambdas that reach WarFogMgr's
// grid. FogUnlockData and FogDisabledData return a std::string by value: each read copies the
// whole bit map, and changing the copy leaves the grid as it was. Install and SetExplored are not
// published here; scripts open and close tiles through OpenFog and CloseFog.
void DescribeGrid(Engine::Type<WarFogMgr>& type) {
  type.Constant("GROUP_SIZE", FogGrid::GROUP_SIZE)
      .StaticProperty("MapSize", [] { return Grid().Size(); })
      .StaticProperty("FogUnlockData", [] { return Grid().Unlocked(); })
      .StaticProperty("FogDisabledData", [] { return Grid().Disabled(); })
      .Static("HasFogAt", [](int x, int y, bool withTemp) { return Grid().HasFogAt(x, y, withTemp); })
      .Static("HasDisabledAt", [](int x, int y) { return Grid().HasDisabledAt(x, y); })
      .Static("HasGroupOpen", [](int x, int y) { return Grid().HasGroupOpen(x, y); })
      .Static("IsAllOpenedArround", [](int x, int y, int size) { return Grid().IsAllOpenedArround(x, y, size); })
      .Static("Tile2Id", [](int x, int y) { return Grid().Tile2Id(x, y); })
      .Static("Id2Tile", [](int id) { return Spread(Grid().Id2Tile(id)); })
      .Static("Offset", [](int x, int y) { return Spread(Grid().Offset(x, y)); })
      .Static("GetGroupIdByTile", [](int x, int y) { return Grid().GetGroupIdByTile(x, y); })
      .Static("BuildConnections", [](int x, int y, bool clear) { Grid().BuildConnections(x, y, clear); })
      .Static("FindConnection", [](int x, int y) { return Grid().FindConnection(x, y); })
      .Static("GetConnection", [](int x, int y) { return Grid().GetConnection(x, y); })
      .Static("AddStack", [](int x, int y) { Grid().AddStack(x, y); })
      .Static("CanExploreTile", [](int x, int y, bool jump) { return Grid().CanExploreTile(x, y, jump); })
      .Static("FindGroup", [](int row, int col, int groupSize) { return Grid().FindGroup(row, col, groupSize); })
      .Static("FindGroupForUseItem", [](int groupSize, float ratio, int x, int y) {
        // With a group size of 5 the answer is (-5, -5) when no group with fog is found, so a
        // script has to test the result before using it as a tile.
        return Grid().FindGroupForUseItem(groupSize, ratio, x, y);
      });
}

// The mask textures go out through getters, because Prepare can replace them and a stored pointer
// would go stale. IsApplyMask and LowLevelFogTrans are given by address, taken once while
// describing, so the objects that hold them must exist by then and must not move afterwards.
void DescribeLook(Engine::Type<WarFogMgr>& type) {
  type.Constant("ScaleSize", FogMasks::ScaleSize)
      .StaticProperty("MaskClear", [] { return FogMasks::MaskClear; })
      .StaticProperty("MaskHas", [] { return FogMasks::MaskHas; })
      .StaticProperty("MaskColor", [] { return FogMasks::MaskColor; })
      .StaticProperty("exploreSelected", [] { return exploreSelected; })
      .StaticProperty("LodMask", [] { return Masks().LodMask; })
      .StaticProperty("LodMaskAlpha", [] { return Masks().LodMaskAlpha; })
      .StaticProperty("IsApplyMask", &Masks().IsApplyMask)
      .StaticProperty("LowLevelFogTrans", &Objects().LowLevelFogTrans)
      .Static("SetPixel", [](Engine::Texture2D& tex, int x, int y, Color color,
                             bool apply) { Masks().SetPixel(&tex, x, y, color, apply); })
      .Static("CreateFogAt",
              [](int x, int y, const FogTileObjects::Action& action) { Objects().CreateFogAt(x, y, action); })
      .Static("ReleaseFogAt", [](int x, int y) { Objects().ReleaseFogAt(x, y); })
      .Static("ClearFogMap", [] { Objects().ClearFogMap(); })
      .Static("ClearAllFogTileCache", [] { Objects().ClearAllFogTileCache(); })
      .Static("SetFogTileColor",
              [](int x, int y, Color color, float fadeTime) { Objects().SetFogTileColor(x, y, color, fadeTime); })
      .Static("ResetFadeObject", &FogTileObjects::ResetFadeObject);
}

}  // namespace

// OpenFog here takes a tile's x and y, while the method of that name on FogSystemSimulation takes
// a word number and 64 flags.
void WarFogMgr::Describe(Engine::Type<WarFogMgr>& type) {
  DescribeSharedConstants(type);
  DescribeGrid(type);
  DescribeLook(type);
  type.Constant("FADE_TYPE_NULL", FADE_TYPE_NULL)
      .Constant("FADE_DEFAULT_TIME", 1.2f)
      .Constant("FADE_DEFAULT_RATE", 0.01f)
      .StaticProperty("FogNumber", [] { return FogNumber; })
      .StaticProperty("LodLevel", &LodLevel)
      .StaticProperty("AllFogClear", &IsAllFogClear)
      .Static("InitFogSystem", &InitFogSystem, {nullptr})
      .Static("Destroy", &Destroy)
      .Static("OpenFog", &OpenFog)
      .Static("CloseFog", &CloseFog)
      .Static("CloseGroupFog", &CloseGroupFog)
      .Static("AddFog", &AddFog)
      .Static("AddTempOpenFog", &AddTempOpenFog)
      .Static("RemoveTempOpenFog", &RemoveTempOpenFog)
      .Static("IsAllFogOpen", &IsAllFogOpen)
      .Static("IsAllFogClear", &IsAllFogClear)
      .Static("ChangeLevel", &ChangeLevel)
      .Static("IsHighLevel", &IsHighLevel)
      .Static("FadeTile2Id", &FadeTile2Id)
      .Static("FadeId2Tile", &FadeId2Tile)
      .Static("CreateFadeGroup", &CreateFadeGroup)
      .Static("RemoveFadeGroupById", &RemoveFadeGroupById)
      .Static("RemoveFadeGroupByType", &RemoveFadeGroupByType)
      .Static("CrateFadeFog", &CrateFadeFog)
      .Static("FindFogClosestAt",
              [](int x, int y, const GroupDictionary& ignoreGroupDic) {
                return FindFogClosestAt(x, y, KeysOf(ignoreGroupDic));
              },
              {nullptr})
      .Static("SaveDisabled", &SaveDisabled)
      .Static("LoadDisabled", &LoadDisabled)
      .Static("GetWorldHitPosition", &GetWorldHitPosition);
}

// As a member it can name private fields, such as m_fogSystem. Instance is a property backed by a
// function: if the object does not exist yet, reading the property makes it, which starts the
// listening and the loading. Describing the type does not.
void FogSystemSimulation::Describe(Engine::Type<FogSystemSimulation>& type) {
  using Self = FogSystemSimulation;
  DescribeSharedConstants(type);
  // The two city grid numbers are written apart but belong together: 1 / 0.1 is 10. The kingdom
  // offsets can be set by scripts and are read at each conversion, so a change counts from the
  // next call, but the connection map is not rebuilt for it.
  type.Constant("TIlE_BASE_SIZE", TIlE_BASE_SIZE)
      .Constant("CITY_GRID_SIZE", 0.1f)
      .Constant("CITY_GRID_SIZE_RECIPROCAL", 10)
      .Constant("CITY_BUILDING_TYPE_OFFSET", 100)
      .StaticProperty("Instance", &Instance)
      .ReadOnly("m_fogSystem", &Self::m_fogSystem)
      .ReadOnly("m_isDispose", &Self::m_isDispose)
      .Property("m_kingdomOffsetX", &Self::m_kingdomOffsetX)
      .Property("m_kingdomOffsetY", &Self::m_kingdomOffsetY)
      .Method("OnRemove", &Self::OnRemove)
      .Method("SetFogBorderVisible", &Self::SetFogBorderVisible)
      .Method("UnlocakAllFog", &Self::UnlocakAllFog)
      .Method("OpenFog", &Self::OpenFog)
      .Method("RebuildConnection", &Self::RebuildConnection)
      .Method("OnMapClick", &Self::OnMapClick)
      .Method("OnMapViewChange", &Self::OnMapViewChange)
      .Method("IsClickUnlockFog", &Self::IsClickUnlockFog)
      .Method("Pos2Tile", &Self::Pos2Tile)
      .Method("Tile2Pos", &Self::Tile2Pos)
      .Method("Tile2Id", &Self::Tile2Id)
      .Method("GetFadeGroupId", &Self::GetFadeGroupId)
      .Method("GetGroupIdByPos", &Self::GetGroupIdByPos)
      .Method("GetGroupFogCenterPos", &Self::GetGroupFogCenterPos)
      .Method("FindClosestAtWorldPos", &Self::FindClosestAtWorldPos)
      .Method("FindClosestAtWorldPos2",
              [](const Self& self, float x, float y, const GroupDictionary& ignoreGroupDic) {
                return self.FindClosestAtWorldPos2(x, y, KeysOf(ignoreGroupDic));
              })
      .Method("HasFogAtWorldPos", &Self::HasFogAtWorldPos)
      .Method("GetGroupFog", &Self::GetGroupFog);
}

// The quoted type names are separate from the C++ ones, so renaming a class need not disturb the
// scripts.
void RegisterFog() {
  Engine::Register<WarFogMgr, Engine::Behaviour>("WarFogMgr");
  Engine::Register<FogSystemSimulation>("FogSystemSimulation");
}

}  // namespace WorldMap
