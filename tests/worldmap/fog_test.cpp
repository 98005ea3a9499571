// The fog of war and its simulation.
#include <gtest/gtest.h>

#include "content/resources/assets_util.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "worldmap/fog/fog_fades.h"
#include "worldmap/fog/fog_masks.h"
#include "worldmap/fog/fog_system_simulation.h"
#include "worldmap/fog/fog_tile_objects.h"
#include "worldmap/fog/war_fog_mgr.h"
#include "worldmap/map_fixture.h"

namespace WorldMap {
namespace {

using Engine::Vector2;
using Fog = WarFogMgr;
using namespace Testing;

constexpr int kAllTiles = 400 * 400;

// A set bit means explored, and 40 * 40 tiles need 1600 bits, so 200 full bytes open the whole
// grid before the listed tiles are fogged again.
FogGrid OpenGridBut(std::initializer_list<Pos2> fogged) {
  FogGrid grid;
  grid.Install(40, std::string(200, '\xff'));
  for (const Pos2 tile : fogged) grid.SetExplored(tile.x, tile.y, false);
  return grid;
}

TEST(FogGrid, AddressesBitsAlongYAndRefusesShortBitMaps) {
  FogGrid grid;
  EXPECT_THROW(grid.Id2Tile(1), Engine::Error);
  // A grid of 400 * 400 tiles needs 160000 bits, which is 20000 bytes, so one byte less is
  // refused. The width of 0 below is laid out as 400.
  EXPECT_THROW(grid.Install(400, std::string(19999, 0)), Engine::Error);
  grid.Install(0, std::string(20000, 0));
  grid.SetExplored(3, 7, true);
  grid.SetExplored(3, 400, true);
  // Tile (3, 7) is bit 3 * 400 + 7 = 1207, the top bit of byte 150. The y of 400 is ignored; taken
  // as a bit number it would have opened (4, 0).
  EXPECT_EQ(grid.Unlocked()[150], '\x80');
  EXPECT_TRUE(grid.HasFogAt(4, 0, false));
  EXPECT_FALSE(grid.HasFogAt(-1, 0, false));
  // The string may be short: bit 1 disables (0, 1), and tiles beyond its end count as enabled.
  grid.SetDisabled("\x02");
  EXPECT_TRUE(grid.HasDisabledAt(0, 1));
  EXPECT_FALSE(grid.HasDisabledAt(399, 399));
}

TEST(FogGrid, SquaresAreHalfOpenAndMayBeHuge) {
  const FogGrid grid = OpenGridBut({{12, 10}});
  // The upper edge is left out. Around x 10 the square stops short of the fogged tile at x 12,
  // while around x 14, equally far away, the lower edge takes it in.
  EXPECT_TRUE(grid.IsAllOpenedArround(10, 10, 5));
  EXPECT_FALSE(grid.IsAllOpenedArround(14, 10, 5));
  // Edges computed from such a size or position must not overflow. A group off the map counts as
  // open.
  EXPECT_FALSE(grid.IsAllOpenedArround(0, 0, INT32_MAX));
  EXPECT_FALSE(grid.HasGroupOpen(14, 14));
  EXPECT_TRUE(grid.HasGroupOpen(INT32_MAX, INT32_MIN));
}

TEST(FogGrid, AnItemFindsTheNearestGroupWithEnoughFog) {
  FogGrid grid = OpenGridBut({{14, 14}});
  // Fogs tiles in columns of four along y, so 13 or 14 tiles stay inside one group of 5 by 5.
  const auto fog = [&](int cornerX, int cornerY, int count) {
    for (int i = 0; i < count; ++i) grid.SetExplored(cornerX + i / 4, cornerY + i % 4, false);
  };
  // One fogged tile of 25 is below the asked half, and (-5, -5) stands for no group found. With 13
  // tiles, 0.52 of the group, the corner of that group is the answer.
  EXPECT_EQ(grid.FindGroupForUseItem(5, 0.5f, 20, 20), (Vector2{-5, -5}));
  fog(25, 20, 13);
  EXPECT_EQ(grid.FindGroupForUseItem(5, 0.5f, 20, 20), (Vector2{25, 20}));
  fog(0, 0, 14);
  // The group with 14 fogged tiles is answered although the one with 13 lies nearer to (20, 20).
  EXPECT_EQ(grid.FindGroupForUseItem(5, 0.5f, 20, 20), (Vector2{0, 0}));
  EXPECT_THROW(grid.FindGroupForUseItem(0, 0.5f, 20, 20), Engine::Error);
}

class FogTest : public testing::Test {
 protected:
  FogTest() {
    UseContent({{"Assets/GameRes/Weather/fogSystem.prefab", kFogTemplate},
                {"Assets/Arts/Effect/operation_2002.prefab", R"({"type": "Template"})"}});
    MakeMapScene();
  }

  // Asking for the instance comes first, because the frames that follow are what its prefab needs
  // to load.
  static FogSystemSimulation& Arrived() {
    FogSystemSimulation& simulation = FogSystemSimulation::Instance();
    Step(kLoadFrames);
    return simulation;
  }

  // The mask has two texels a tile along each axis, and this reads the second of both. Fog at rest
  // gives 0.5 and an open tile 0.
  static float Density(int x, int y) { return Fog::Masks().LodMaskAlpha->GetPixel(2 * x + 1, 2 * y + 1).a; }
};

// Before the prefab has loaded, a click is ignored but opening everything throws. The open centre
// is 7 by 7 tiles, 197 to 203, hence the 49. Tile (204, 197) shares a side with it, while (204,
// 196) meets it only at a corner and so is not connected.
TEST_F(FogTest, StartsWithTheCentreOpenEvenAfterAnEarlyClick) {
  FogSystemSimulation::Instance().OnMapClick(10, 10);
  EXPECT_THROW(FogSystemSimulation::Instance().UnlocakAllFog(), Engine::Error);
  const FogSystemSimulation& simulation = Arrived();
  EXPECT_EQ(Fog::FogNumber, kAllTiles - 49);
  EXPECT_EQ(Fog::Grid().GetConnection(203, 197), FogGrid::ConnectionOpen);
  EXPECT_EQ(Fog::Grid().GetConnection(204, 197), FogGrid::ConnectionClose);
  EXPECT_EQ(Fog::Grid().GetConnection(204, 196), FogGrid::NotConnection);
  EXPECT_EQ(Density(203, 197), 0);
  EXPECT_NEAR(Density(204, 197), 0.5, 0.01);
  EXPECT_EQ(Engine::GameObject::Find("highLevelFog")
                ->GetComponent<Engine::MeshRenderer>()
                ->GetMaterial()
                ->GetTexture("_MaskTexAlpha"),
            Fog::Masks().LodMaskAlpha);
  // World 3600 is tile 200, whose group spans 200 to 204. The centre covers 16 of its 25 tiles,
  // which leaves 9 in fog. Of the fogged tiles four steps away, the one with the lowest x is
  // answered.
  EXPECT_EQ(simulation.GetGroupFog(3600, 3600).size(), 9U);
  EXPECT_EQ(simulation.FindClosestAtWorldPos(3600, 3600), (Vector2{196 * 18, 200 * 18}));

  Fog::InitFogSystem(800, std::string(80000, 0), nullptr);
  Fog::OpenFog(799, 799);
  EXPECT_EQ(Fog::Masks().LodMask->Width(), 1600);
}

// Words are numbered from 1 and hold 64 tiles each, row after row. Word 7 with bit 16 is 6 * 64 +
// 16 = 400, tile (0, 1), and word 2 starts at tile 64. Opening a tile again does not change the
// count, and a word beyond the map is ignored.
TEST_F(FogTest, OpenWordsRunAlongXAndCountEachTileOnce) {
  Arrived();
  RunLua(R"(
    local simulation, fog = Host.FogSystemSimulation.Instance, Host.WarFogMgr
    local before = fog.FogNumber
    simulation:OpenFog(7, 1 << 16)
    simulation:OpenFog(2, 1 | 1 << 63)
    simulation:OpenFog(2, 1)
    simulation:OpenFog(math.maxinteger, -1)
    assert(not fog.HasFogAt(0, 1, false) and not fog.HasFogAt(64, 0, false) and not fog.HasFogAt(127, 0, false))
    assert(fog.FogNumber == before - 3)
    fog.CloseGroupFog(12, 3)
    assert(fog.FogNumber == before + 22)
    assert(fog.FindFogClosestAt(12, 3, { [fog.GetGroupIdByTile(12, 3)] = true }).y == 5)
  )");
}

TEST_F(FogTest, AClickOpensATouchingGroupAndOnlyMarksAFarOne) {
  FogSystemSimulation& simulation = Arrived();
  // World 3900 is tile 216, in a group that does not touch the open centre. It brightens, but no
  // tile is opened.
  simulation.OnMapClick(3900, 3900);
  Step(10);
  EXPECT_GT(Density(216, 216), 0.55);
  EXPECT_EQ(Fog::FogNumber, kAllTiles - 49);
  // Groups with a running highlight are passed over, so the search leaves 215 to 219 and finds x
  // 214, two tiles away.
  EXPECT_EQ(Fog::FindFogClosestAt(216, 217, {}), (Vector2{214, 217}));

  // An opened tile that no open path joins to the centre is not connected. Once the click opens
  // (204, 200) between them, its neighbour (206, 200) becomes a border tile.
  Fog::OpenFog(205, 200);
  EXPECT_EQ(Fog::Grid().GetConnection(205, 200), FogGrid::NotConnection);
  simulation.OnMapClick(3680, 3610);
  StepSeconds(0.5);
  EXPECT_NEAR(Density(216, 216), 0.5, 0.01);
  // Halfway through a fade of about a second, the density has fallen from 0.5 to 0.25. The
  // connections are updated without waiting for its end.
  EXPECT_NEAR(Density(204, 204), 0.25, 0.02);
  EXPECT_EQ(Instances("operation_2002").size(), 9U);
  EXPECT_EQ(Fog::Grid().GetConnection(206, 200), FogGrid::ConnectionClose);
  StepSeconds(0.6);
  EXPECT_EQ(Density(204, 204), 0);
}

TEST_F(FogTest, AnExploreHighlightReplacesAClickEvenWithNoFogLeft) {
  const FogSystemSimulation& simulation = Arrived();
  const int id = Fog::FadeTile2Id(10, 20);
  // The last click must not displace the explore highlight. Seven frames later the alpha stands at
  // 7 of 255.
  for (const int type : {FADE_TYPE_CLICK, FADE_TYPE_EXPLORE, FADE_TYPE_CLICK}) Fog::CreateFadeGroup(id, type, 5);
  Step(7);
  EXPECT_NEAR(Fog::Masks().LodMask->GetPixel(20, 40).a * 255, 7, 0.01);

  simulation.UnlocakAllFog();
  Fog::CreateFadeGroup(id, FADE_TYPE_CLICK, 5);
  EXPECT_TRUE(Fog::CreateFadeGroup(id, FADE_TYPE_EXPLORE, 5));
}

TEST_F(FogTest, NoPaintMissesItsUpload) {
  Arrived();
  Fog::OpenFog(1, 1);
  Fog::Masks().PaintTile(2, 2, true, false);
  // The flag marks a mask that still waits for its upload, and a direct paint right after OpenFog
  // must keep it set. Further down, creating a highlight leaves nothing waiting, but removing one
  // does.
  EXPECT_TRUE(Fog::Masks().IsApplyMask);
  Step();
  Fog::ChangeLevel(1);
  Fog::CreateFadeGroup(0, FADE_TYPE_CLICK, 5);
  EXPECT_FALSE(Fog::Masks().IsApplyMask);
  Fog::RemoveFadeGroupById(0);
  EXPECT_TRUE(Fog::Masks().IsApplyMask);
}

TEST_F(FogTest, TileObjectsArePooledTintedAndNeverOrphaned) {
  FogSystemSimulation& simulation = Arrived();
  FogTileObjects& objects = FogTileObjects::Get();
  std::vector<Engine::Ref<Engine::GameObject>> answers;
  const auto create = [&](int x) {
    objects.CreateFogAt(x, 0, [&](Engine::Ref<Engine::GameObject> object) { answers.push_back(object); });
    Step(kLoadFrames);
    return answers.back();
  };
  const LogCapture missingTemplate;
  // The callback is answered even when the template is missing, with an empty reference.
  EXPECT_FALSE(create(0));
  UseContent(
      {{"Assets/ByName/fog_tile.prefab", R"({"type": "Template", "components": [{"type": "Engine.MeshRenderer"}]})"}});
  const auto first = create(0);
  // A second object at the same tile sends the first one to the pool, from where the request for
  // tile 1 takes it again.
  create(0);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(create(1), first);

  Fog::ChangeLevel(0);
  Fog::CreateFadeGroup(0, FADE_TYPE_EXPLORE, 5);
  Step();
  EXPECT_EQ(first->GetComponent<Engine::MeshRenderer>()->PropertyBlock().GetColor("_CloudColor"), exploreSelected);
  simulation.OnRemove();
  Step(2);
  EXPECT_EQ(Tolvane::AssetsUtil::LiveHandleCount(), 0U);
}

TEST_F(FogTest, AScreenPointFindsTheFogAndItsCollider) {
  const FogSystemSimulation& simulation = Arrived();
  const Engine::Vector2 middle = Engine::Screen::Size() / 2;
  Client::WorldCamera::Instance()->ViewTerrainPos(900, 0, 900, 0, nullptr);
  EXPECT_TRUE(simulation.IsClickUnlockFog(middle.x, middle.y));
  Client::WorldCamera::Instance()->ViewTerrainPos(3600, 0, 3600, 0, nullptr);
  EXPECT_FALSE(simulation.IsClickUnlockFog(middle.x, middle.y));

  const auto slab = Spawn(R"({"type": "Template", "position": [3600, 0, 3600],
      "components": [{"type": "Engine.BoxCollider", "size": [99, 4, 99]}]})");
  EXPECT_EQ(Fog::GetWorldHitPosition(middle.x, middle.y), Engine::Vector3{});
  Engine::Layers::Define("FogCollider", 20);
  slab->SetLayer(20);
  // The view falls at 45 degrees towards (3600, 0, 3600), so it meets the slab's top, 2 units up,
  // 2 units earlier along z.
  EXPECT_TRUE(Near(Fog::GetWorldHitPosition(middle.x, middle.y), {3600, 2, 3598}, 0.01f));
}

TEST_F(FogTest, TheDisabledFileIsTakenWhateverItsLength) {
  Arrived();
  const std::string path = ScratchFolder() + "/disabled";
  EXPECT_FALSE(Fog::LoadDisabled(path, 0));
  Fog::SaveDisabled(path, "\x01");
  // The path runs through an existing file, so this write fails, and it must do so without
  // throwing.
  Fog::SaveDisabled(path + "/unwritable", "");
  // The result is false, yet the file's bits are in force afterwards, as the next check shows.
  EXPECT_FALSE(Fog::LoadDisabled(path, 1));
  EXPECT_TRUE(Fog::Grid().HasDisabledAt(0, 0));
  EXPECT_TRUE(Fog::LoadDisabled(path, 0));
}

}  // namespace
}  // namespace WorldMap
