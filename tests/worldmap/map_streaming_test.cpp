// The map manager, its pieces, and the listeners and clouds that follow the world camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/resources/assets_util.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/toolkit/widget.h"
#include "pack/checks/map_data.h"
#include "pack/content_tree.h"
#include "worldmap/clouds/map_cloud.h"
#include "worldmap/lod/level_detail_camera.h"
#include "worldmap/lod/level_detail_castle.h"
#include "worldmap/lod/level_detail_scaler_manager.h"
#include "worldmap/lod/rss.h"
#include "worldmap/map_fixture.h"
#include "worldmap/nobuild/no_build_grids.h"
#include "worldmap/streaming/map_cell_large.h"

namespace WorldMap {
namespace {

using Engine::GameObject;
using Engine::MeshRenderer;
using Engine::Vector3;
using Tolvane::AssetsUtil;
using namespace Testing;

// The view starts at (920, 920) with a dxf of 1590, which is level 0, where pieces are 45 units
// wide. No map is read yet, so a test that needs tiles calls ReadMap itself.
class MapTest : public testing::Test {
 protected:
  // The order matters: the scene is spawned from the content, and Look uses the camera that
  // MakeMapScene returns.
  MapTest() {
    UseContent(PlainMapContent());
    camera = MakeMapScene();
    Look(920, 920, 1590, 1);
  }

  // Moves first and zooms second, and steps frames only after both, so the map sees one combined
  // change. The default number of frames leaves time for loads to finish; tests pass fewer to
  // catch the state right after a change.
  void Look(float x, float z, float dxf, int frames = 2 * kLoadFrames) const {
    camera->ViewTerrainPos(x, 0, z, 0, {});
    Zoom(dxf, frames);
  }

  void Zoom(float dxf, int frames = 2 * kLoadFrames) const {
    camera->SetCameraDxf(dxf, 0, {});
    Step(frames);
  }

  // Goes through AssetsUtil rather than Spawn, so the object has a handle and can be recycled.
  static Engine::Ref<GameObject> Load(const std::string& path) {
    AssetsUtil::Handle item;
    AssetsUtil::LoadGameObject(0, path, &item);
    return item->GetGameObject();
  }

  Engine::Ref<Client::WorldCamera> camera;
};

// A tile is 7200 / 40 = 180 units wide, so tile 5 spans 900 to 1080 with its centre at 990, and
// its first grove, at -70, lands on 920. The view at 920 lies in piece 920 / 45 = 20, and the 3 x
// 3 pieces around it hold one grove each.
TEST_F(MapTest, ACrossingReplacesOnlyTheColumnThatWasLeft) {
  ReadMap("brief40");
  EXPECT_EQ(Instances("Grove").size(), 9U);
  EXPECT_EQ(Instances("ground_TYPE_a").size(), 9U);
  const auto west = GameObject::Find("MapPiece_19_20");
  const auto middle = GameObject::Find("MapPiece_20_20");
  ASSERT_TRUE(west && middle);
  EXPECT_TRUE(Near(middle->GetTransform().GetChild(0).Position(), Vector3{920, 0, 920}));

  // 944 is still in piece 20, which spans 900 to 945, so nothing may change. 946 is in piece 21:
  // column 19 goes, column 22 comes, and the pieces between must stay the same objects.
  Look(944, 920, 1590);
  EXPECT_TRUE(west);
  Look(946, 920, 1590);
  EXPECT_TRUE(!west && middle && GameObject::Find("MapPiece_22_20"));
  EXPECT_EQ(Instances("Grove").size(), 9U);
  // A view at rest must cost no allocations, since this work is repeated every frame.
  EXPECT_EQ(AllocationsIn([] { Step(30); }), 0U);

  // The point (-80, -70) of the tile centred at 990 becomes (910, 920). The second query, at x =
  // 1000, is in the same tile and finds nothing, so the lookup is finer than a tile.
  ASSERT_EQ(TheMap().GetRpgNpcData({980, 980}).size(), 1U);
  EXPECT_EQ(TheMap().GetRpgNpcData({980, 980})[0].m_pos, (Vector3{910, 0, 920}));
  EXPECT_TRUE(TheMap().GetRpgNpcData({1000, 980}).empty());
}

// A city removes the groves within its radius, both from pieces already shown and from those
// loaded later.
TEST_F(MapTest, CitiesClearGrovesNowAndLaterAndScriptsMayEditThem) {
  ReadMap("brief40");
  TheMap().AddCity("c", 920, 920, 5);
  // The name "c" is taken, so this second call must change nothing; a radius of 500 would have
  // removed all nine groves.
  TheMap().AddCity("c", 920, 920, 500);
  EXPECT_EQ(Instances("Grove").size(), 8U);
  // The city is put straight into the dictionary, before the pieces around it exist. They must
  // look it up as they load. Around (2720, 920) the groves stand 45 units apart, so a radius of 45
  // takes the middle one and its four direct neighbours, and leaves the four corners at about
  // 63.6.
  RunLua(
      R"(Host.Client.ClientUtils.mapManager.m_city_dict:Add("far", Host.MapTownItem(Host.Engine.Vector2(2720, 920), 45)))");
  Look(2720, 920, 1590);
  EXPECT_EQ(Instances("Grove").size(), 4U);

  // Clearing also empties the pieces on show, and they stay empty while the view rests. After a
  // move all nine groves are back, including the one that "c" had removed.
  TheMap().ClearCiity();
  Step(kLoadFrames);
  EXPECT_TRUE(Instances("Grove").empty());
  Look(920, 920, 1590);
  EXPECT_EQ(Instances("Grove").size(), 9U);
}

// The template's collision child is inactive, and Find sees active objects only, so it is not
// found until the switch is on. The switch must also hold for rocks placed after it was set, which
// is why the view moves on.
TEST_F(MapTest, BuildCollisionsFollowTheSwitch) {
  ReadMap("brief40");
  const auto rock = Instances("rock").at(0);
  EXPECT_NEAR(rock->EulerAngles().y, 30, 1e-3);
  EXPECT_TRUE(Near(rock->LocalScale(), Vector3{2, 2, 2}));
  EXPECT_FALSE(GameObject::Find("Collision_building"));
  TheMap().ActiveBuildCollisions(true);
  Look(4000, 4000, 1590);
  for (const auto& later : Instances("rock")) EXPECT_TRUE(later->GetChild(0).GetGameObject().ActiveSelf());
}

// A dxf of 9000 is level 2, where whole tiles replace groves and ground planes. 20000 is level 3,
// where the space beyond the map's edge is filled with mountains.
TEST_F(MapTest, FarLevelsShowWholeTilesAndFillersBeyondTheEdge) {
  ReadMap("brief40");
  Look(3690, 3690, 9000);
  EXPECT_TRUE(Instances("Grove").empty() && Instances("ground_TYPE_a").empty());
  EXPECT_EQ(Instances("Tile_A_lod2").size(), 5U * 4);
  Look(90, 1890, 20000);
  EXPECT_TRUE(Instances("Tile_A_lod2").empty());
  ASSERT_FALSE(Instances("Tile-mountian_X6_lod5").empty());
  // The view is over the first column of tiles, and the west edge is at x = 0. The fillers stand
  // at -270, the middle of the three tile widths from -540 to 0.
  for (const auto& filler : Instances("Tile-mountian_X6_lod5")) EXPECT_EQ(filler->Position().x, -270);
  Look(3690, 3690, 20000);
  // After the jump back to 3690 no tile from the visit to the west edge may remain.
  for (const auto& tile : Instances("Tile_A_lod3")) EXPECT_GT(tile->Position().x, 2700);
}

// A pooled object keeps its shader values when it is given back, so each placement has to write
// them again, also when they are the defaults.
TEST_F(MapTest, PooledRiversAndTreesForgetTheirLastPlace) {
  UseContent({{"Assets/More/Prefabs/river.prefab",
               PooledTemplate(R"({"type": "Engine.MeshRenderer"}, {"type": "FlowDirection", "m_plane": "."})")},
              {"Assets/More/Prefabs/tree.prefab",
               PooledTemplate(R"({"type": "Engine.MeshRenderer"}, {"type": "Client.LockRotate180"})")}});
  const auto piece = Make<MapCellLarge>();
  // Clearing first returns the previous river and tree to the pool, so that the next load can take
  // up the same objects.
  const auto place = [&](bool downstream, float turn) {
    piece->ClearAll();
    piece->AddObject(
        {{.m_template_id = "river", .m_river_flow_direction = downstream}, {.m_template_id = "tree", .m_rot_y = turn}});
    piece->LoadObject();
    Step(kLoadFrames);
    return std::pair(Instances("river").at(0)->GetComponent<MeshRenderer>()->PropertyBlock().GetFloat("_FlowDirection"),
                     Instances("tree").at(0)->GetComponent<MeshRenderer>()->GetMaterial()->GetFloat("_TreeRot"));
  };
  // Upstream is -1 and downstream 0, and the turn reaches the shader in radians. The second
  // placement would still read -1 and pi if the old values were kept.
  EXPECT_EQ(place(false, 180), std::pair(-1.0f, Engine::Mathf::kPi));
  EXPECT_EQ(place(true, 0), std::pair(0.0f, 0.0f));
}

// Compares the live handles and engine objects before and after a tour, so a load that finishes
// after its owner is gone shows up as a difference.
TEST_F(MapTest, ATourThatEndsWithLoadsInFlightLeavesNothingBehind) {
  // The first steps let pending loads end, the jump empties the pools, and the last steps let the
  // destruction take effect. Counting earlier would include objects on their way out.
  const auto settle = [] {
    Step(kLoadFrames);
    AssetsUtil::DestroyByJumpScene();
    Step(kLoadFrames);
    return std::pair(AssetsUtil::LiveHandleCount(), Engine::ObjectHandle::LiveCount());
  };
  // Creates the map manager now, so that it is part of the count before the tour as well as after
  // it.
  TheMap();
  const auto before = settle();
  ReadMap("brief40");
  // The products scatter positions over the map and dxf values from 1590 up to 71589, so levels
  // change often. One or two frames per stop are meant to leave loads unfinished when the view
  // moves on.
  for (int i = 0; i < 60; ++i)
    Look(static_cast<float>(i * 977 % 7200), static_cast<float>(i * 431 % 7200),
         static_cast<float>(1590 + i * i * 733 % 70000), 1 + i % 2);
  TheMap().ReadMapDataFromFile2("tiles", {});
  // As a scene change does: nobody clears the pieces first.
  Engine::DestroyImmediate(TheMap().GetGameObject());
  // The land root and the manager are made anew, because the final count must hold the same set of
  // objects as the first.
  Engine::DestroyImmediate(GameObject::Find("land_root"));
  GameObject::Create("land_root", GameObject::Find("SceneObject")->GetTransform());
  TheMap();
  EXPECT_EQ(settle(), before);
}

// Neither a file cut at 50 bytes nor a missing one may run its callback, which would fail the test
// at once, or leave pieces or handles behind.
TEST_F(MapTest, BadFilesAndNumbersAreErrorsThatStartNothing) {
  UseContent({{"Assets/Arts/land/MapData/cut/off.bytes", PlainTemplates().substr(0, 50)}});
  const LogCapture log;
  TheMap().ReadMapDataFromFile2("cut/off", [] { FAIL(); });
  TheMap().ReadMapDataFromFile2("missing", [] { FAIL(); });
  Step(2 * kLoadFrames);
  EXPECT_TRUE(log.Has("end of the map data"));
  EXPECT_FALSE(GameObject::Find("MapPiece_20_20"));
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0U);
  // A width of zero and a position that is not a number must raise errors. 3e38 still fits a
  // float, but a cell index made from it fits no integer, so these calls must cope with the range
  // and return.
  RunLua(R"(
    local map, V = Host.Client.ClientUtils.mapManager, Host.Engine.Vector3
    assert(not pcall(map.UpdatePieceWidth, map, 0, 90) and not pcall(map.UpdatePiece, map, V(0 / 0, 0, 0)))
    map:UpdateTile(V(3e38, 0, -3e38))
    map:UpdatePiece(V(3e38, 0, -3e38))
  )");
}

TEST_F(MapTest, FaultyMapDataIsLoggedWithItsFileAndRecord) {
  // The header's count and row width are given apart from the number of records, so that a header
  // can contradict what follows it.
  const auto brief = [](int count, int rowWidth, int records, const char* type) {
    MapBytes file;
    file.Add(count, rowWidth);
    for (int i = 0; i < records; ++i) file.Add(type, 0.0f, true, true, false, uint8_t{1}, "300200");
    return file.bytes;
  };
  // In the text form fields end with \x02 and records with \x03. The literals are split because a
  // hex escape takes in every hex digit after it: "\x02" followed directly by "0" would become one
  // other character.
  std::string text;
  for (int i = 0; i < 36; ++i)
    text +=
        "Tile_A\x02"
        "0\x02"
        "1\x02"
        "1\x02"
        "0\x02"
        "300200\x03";
  const std::string folder = "Assets/Arts/land/MapData/";
  // A record takes 22 bytes after a header of 8, so record 3 starts at byte 74 and its last field
  // at 74 + 7 + 4 + 3 + 1 = 89. That text needs to run to byte 96, and the cut at 94 ends it
  // early.
  UseContent({{folder + "other.bytes", brief(4, 2, 4, "Tile_B")},
              {folder + "negative.bytes", brief(-5, 6, 36, "Tile_A")},
              {folder + "cut.bytes", PlainBrief(2).substr(0, 94)},
              {folder + "narrow.bytes", brief(36, 6, 36, "Tile_A")},
              {folder + "narrow_text.bytes", text}});
  // `done` tells whether the templates were read after the brief. They are read from the brief's
  // callback, so a brief that cannot be parsed leaves it false, while an unknown type or an odd
  // width does not stop the reading.
  struct Case {
    const char* file;
    bool text;
    const char* logged;
    Engine::LogType type;
    bool done;
  };
  const Case cases[] = {
      {"other", false,
       "Assets/Arts/land/MapData/other.bytes: record 0 (tile 0_0), field tileTypeId: tile type \"Tile_B\" is not in "
       "Assets/Arts/land/MapData/tiles.bytes, so 4 tiles of it stay empty",
       Engine::LogType::Error, true},
      {"negative", false, "Assets/Arts/land/MapData/negative.bytes: field count, byte 0: a count of -5 is negative",
       Engine::LogType::Error, false},
      {"cut", false,
       "Assets/Arts/land/MapData/cut.bytes: record 3 (tile 1_1), field names, byte 89: unexpected end of the map "
       "data, which ends at byte 94",
       Engine::LogType::Error, false},
      {"narrow", false,
       "Assets/Arts/land/MapData/narrow.bytes: its rows are 6 tiles long (36 tiles in all), but SetMapWidth(8) makes "
       "blocks 8 tiles wide",
       Engine::LogType::Warning, true},
      {"narrow_text", true,
       "Assets/Arts/land/MapData/narrow_text.bytes: its 36 tiles are not whole rows of a block of 8 x 8, as "
       "SetMapWidth(8) lays them out",
       Engine::LogType::Warning, true},
  };
  // Eight fits none of the briefs' rows. The binary form states its row width of 6, so that is
  // compared; the text form has no header, so the fault shows in 36 / 8 not being whole.
  TheMap().SetMapWidth(8);
  for (const Case& fault : cases) {
    TheMap().ClearMapTileBrief();
    const LogCapture log;
    bool done = false;
    const auto read = [&] { TheMap().ReadMapDataFromFile2("tiles", [&] { done = true; }); };
    fault.text ? TheMap().ReadMapBriefDataFromFile(fault.file, 0, 0, read)
               : TheMap().ReadMapBriefDataFromFile2(fault.file, 0, 0, read);
    Step(3 * kLoadFrames);
    EXPECT_EQ(done, fault.done) << fault.file;
    // Exactly one message is expected, also for the four tiles that share one unknown type.
    ASSERT_EQ(log.Count(fault.logged), 1) << fault.file;
    const auto entry = std::ranges::find(log.entries, fault.logged, &LogCapture::Entry::message);
    ASSERT_NE(entry, log.entries.end()) << fault.file;
    EXPECT_EQ(entry->type, fault.type) << fault.file;
    if (fault.type == Engine::LogType::Warning) {
      EXPECT_TRUE(log.Errors().empty()) << fault.file;
    }
  }
}

// Does without the MapTest fixture, since the two templates have to be missing before the scene is
// made.
TEST(MapAssets, AMissingFixedNameTemplateIsOneWarningThatNamesIt) {
  ContentFiles files = PlainMapContent();
  files.erase("Assets/Prefabs/Tile-mountian_X6_lod5.prefab");
  files.erase("Assets/Prefabs/Tile_A_lod3.prefab");
  UseContent(files);
  const auto camera = MakeMapScene();
  ReadMap("brief40");
  const LogCapture log;
  // The stops are the centres of the first three tiles along the west edge, and the return to 90
  // asks for the same missing templates again. Still one warning each is allowed.
  for (const float x : {90.0f, 270.0f, 450.0f, 90.0f}) {
    camera->ViewTerrainPos(x, 0, 1890, 0, {});
    camera->SetCameraDxf(20000, 0, {});
    Step(2 * kLoadFrames);
  }
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(log.Count("the map has no template Tile-mountian_X6_lod5.prefab: add one to show mountains beyond the "
                      "map's edge at levels 3 to 5"),
            1);
  EXPECT_EQ(
      log.Count("the map has no template Tile_A_lod3.prefab: add one to show the tiles of type Tile_A at level 3"), 1);
  // The level whose template exists must still show after the failed loads.
  camera->SetCameraDxf(9000, 0, {});
  Step(2 * kLoadFrames);
  EXPECT_FALSE(Instances("Tile_A_lod2").empty());
}

// Runs the example through both the content check and the map itself, so the two have to agree
// that its data is sound.
TEST(ExampleMap, TheDocsExampleLoadsAndShowsEveryLevelWithoutAnError) {
  namespace fs = std::filesystem;
  const fs::path folder = SourceFolder() + "/docs/examples/map";
  ContentFiles files;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "Assets")) {
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder)] = Engine::Files::Read(entry.path()).value();
  }
  UseContent(files);
  Pack::ContentTree tree;
  for (const auto& [path, content] : files) tree.AddFile(path, content);
  Pack::Problems problems;
  Pack::CheckMapData(tree, problems);
  EXPECT_TRUE(problems.List().empty());

  const LogCapture log;
  RunLua(Engine::Files::Read(folder / "show_map.lua").value());
  RunLua("GameStart()");
  Step(4 * kLoadFrames);
  EXPECT_EQ(TheMap().GetMapProvinceName({100, 100}), "west");
  EXPECT_FALSE(Instances("pinewood_TYPE_ground").empty());
  EXPECT_FALSE(Instances("Grove_pinewood").empty());
  const auto camera = Client::WorldCamera::Instance(false);
  // The first entry spells out std::pair to give the list its element type, and the braces after
  // it convert to that.
  for (const auto& [dxf, level] : {std::pair{9000.0f, 2}, {20000, 3}, {60000, 4}}) {
    camera->SetCameraDxf(dxf, 0, {});
    Step(2 * kLoadFrames);
    EXPECT_FALSE(Instances(fmt::format("heath_lod{}", level)).empty()) << dxf;
  }
  EXPECT_FALSE(Instances("Tile-mountian_X6_lod5").empty());
  // The text after << is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The file has a header of 16 bytes and then one byte per cell in rows of 7200; a zero marks a
// cell where building is barred. 540 rows cover the first three tiles in depth.
TEST_F(MapTest, NoBuildTilesFollowThePlanesButSkipTheOuterRing) {
  std::string grid(16 + 7200 * 540, '\1');
  // 1296180 is 180 * 7200 + 180, the first cell of tile 1_1. Grids() gives this index without the
  // header.
  grid[16 + 1296180] = 0;
  // Written to the data folder on disk, not through UseContent like the other map files.
  Engine::Files::Write(Engine::Application::DataPath() + "/Arts/land/MapData/nobuild_data.bytes", grid);
  TheMap().SetMapWidth(40);
  Look(200, 200, 1590);
  ReadMap("brief40");
  TheMap().UpdateNoBuildGrids();
  EXPECT_EQ(TheMap().NoBuildTiles().size(), 4U);
  EXPECT_EQ(TheMap().NoBuildTiles().At("1_1")->Grids(), std::vector{1296180});
  // Level 2 shows no ground planes, so the tiles that follow them must go as well.
  Zoom(9000);
  TheMap().UpdateNoBuildGrids();
  EXPECT_TRUE(TheMap().NoBuildTiles().empty());
}

// The plane's state depends on the path, not just on the level: at a dxf of 2000 it is off when
// coming from level 1, but stays on after a jump from level 2 straight to 0. Such a jump is
// reported as one change, and moving from 2000 to 2100 within level 0 as none.
TEST_F(MapTest, LevelChangesReachListenersAndTheBlurPlane) {
  const auto blur = GameObject::Create();
  std::vector<std::pair<int, int>> changes;
  LevelDetailCamera::instance->m_blur_plane = blur;
  LevelDetailCamera::instance->AddLodChange([&](int from, int to) { changes.emplace_back(from, to); });
  for (const auto& [dxf, blurred] :
       {std::pair{3000.0f, true}, {2000, false}, {2100, false}, {9000, true}, {2000, true}}) {
    Zoom(dxf, 1);
    EXPECT_EQ(blur->ActiveSelf(), blurred) << dxf;
  }
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {0, 2}, {2, 0}}));
}

// The materials are found by the object's name and level. None exists for level 3, so at 20000 the
// one of level 1 stays.
TEST_F(MapTest, GroundTakesTheMaterialOfItsLevelAndGivesItBack) {
  UseContent({{"Assets/More/soil.prefab", R"({"type": "Template", "components": [{"type": "Engine.MeshRenderer"},
                 {"type": "LevelDetailMapGround", "m_lod_array": [2500, 5400, 12000, 30000]}]})"},
              {"Assets/Arts/land/Material/soil_mat.mat", R"({"type": "Material", "shader": "Engine/Unlit"})"},
              {"Assets/Arts/land/Material/soil_lod1.mat", R"({"type": "Material", "shader": "Engine/Unlit"})"}});
  const auto soil = Load("Assets/More/soil.prefab");
  for (const auto& [dxf, material] : {std::pair{1600.0f, "soil_mat"}, {3000, "soil_lod1"}, {20000, "soil_lod1"}}) {
    Zoom(dxf);
    EXPECT_EQ(soil->GetComponent<MeshRenderer>()->SharedMaterial()->Name(), material);
  }
  // No frame is stepped, so the object is recycled before the change back to level 0 has been
  // carried out. Neither its own handle nor a material's may remain.
  Zoom(1600, 0);
  AssetsUtil::RecycleInstanceID(soil.InstanceId());
  Step(kLoadFrames);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0U);
}

// The linear curves make a scale the dxf divided by 1000: 1.59 at the start and 9 at 9000. The
// label must have its scale as soon as it is added, without waiting for a zoom.
TEST_F(MapTest, ScalesFollowTheirCurves) {
  const auto scaler = Make<LevelDetailScalerManager>();
  scaler->m_tree_scale_curve = scaler->m_unit_scale_curve = scaler->m_ui_scale_curve =
      Engine::AnimationCurve::Linear(0, 0, 10000, 10);
  const auto village = Spawn(
      R"({"type": "Template", "components": [{"type": "LevelDetailVilliage", "m_scale_curve": [[0, 0], [10000, 10]]}]})");
  const auto label = std::make_shared<Engine::Toolkit::Widget>();
  Step();
  scaler->AddLodUI(label);
  EXPECT_NEAR(label->scale.x, 1.59, 1e-3);
  Zoom(9000);
  EXPECT_NEAR(label->scale.y, 9, 1e-3);
  EXPECT_NEAR(scaler->unitScale(), 9, 1e-3);
  EXPECT_NEAR(Engine::Shader::Globals().GetFloat("_TreeScale"), 9, 1e-3);
  // The village stops at exactly 7, although its curve runs on to 10.
  EXPECT_EQ(village->GetTransform().LocalScale().x, 7);
  scaler->SynSquresNumInScreen(20, 20);
  EXPECT_FALSE(scaler->isGreatManySqureInScreen());
}

// With bounds of 2000 and 2500, the zoom to 2200 swaps the near objects for the sign. The last
// step jumps from 1800 to 3000 past that band, and there the near objects stay, although the same
// 3000 found them hidden when it was reached from 2200.
TEST_F(MapTest, SitesAndDepositsSwapTheirObjectsAtTheNearLevels) {
  const auto site = Make<Rss>();
  const auto sign = GameObject::Create();
  site->m_lod_array = {2000, 2500, 9000};
  site->SetLodGo(sign);
  const auto deposit =
      Spawn(R"({"type": "Template", "children": [{"name": "ground"}], "components": [{"type": "GridCollideMgr"},
      {"type": "LevelDetailDeposit", "m_lod_array": [2000, 2500, 9000], "m_ground_object": "ground"}]})")
          ->GetComponent<LevelDetailDeposit>();
  Step();
  for (const auto& [dxf, near] : {std::pair{2200.0f, false}, {3000, false}, {1800, true}, {3000, true}}) {
    Zoom(dxf, 1);
    EXPECT_EQ(site->GetGameObject().ActiveSelf(), near) << dxf;
    EXPECT_EQ(sign->ActiveSelf(), !near) << dxf;
    EXPECT_EQ(deposit->m_ground_object->ActiveSelf(), near) << dxf;
  }
}

// Here FadeIn takes the icons away: half a second lowers the alpha by a quarter. Despawning must
// end the fade and restore the colour, because the pool hands out the same object again; the step
// after it would show a fade still running.
TEST_F(MapTest, ADepositFadesItsIconsOutAndIsWholeAgainInThePool) {
  const auto deposit =
      Spawn(R"({"type": "Template", "components": [{"type": "GridCollideMgr"}, {"type": "LevelDetailDeposit"}],
      "children": [{"name": "icon", "components": [{"type": "GridCollideItem", "m_auto_registre": true}],
                    "children": [{"name": "sprite", "components": [{"type": "Engine.SpriteRenderer"}]}]}]})")
          ->GetComponent<LevelDetailDeposit>();
  const auto sprite = deposit->GetTransform().Find("icon/sprite")->GetComponent<Engine::SpriteRenderer>();
  Step();
  deposit->FadeIn();
  StepSeconds(0.5);
  EXPECT_NEAR(sprite->color.a, 0.75, 0.02);
  deposit->OnDespawn();
  Step();
  EXPECT_EQ(sprite->color.a, 1);
}

class CloudTest : public MapTest {
 protected:
  // The names are pasted into a JSON array, so they come with their own quotes. Most ranges have
  // equal ends, which takes the chance out of sizes, speeds and heights. The final zoom to 10000
  // lies between the layers' distances of 5000 and 20000.
  void MakeSky(std::string_view templateNames) {
    UseContent({{"Assets/GameRes/Weather/puff.prefab",
                 PooledTemplate(R"({"type": "Engine.SpriteRenderer"}, {"type": "MapCloud"})")},
                {"Assets/GameRes/Weather/broken.prefab", PooledTemplate(R"({"type": "NoSuchClass"})")}});
    Spawn(fmt::format(R"({{"type": "Template", "components": [{{"type": "MapCloudMgr",
        "m_layerConfigs": [{{"LodDistance": 5000}}, {{"LodDistance": 20000}}], "m_highDistance": 1e6, "m_minSpawnTime": 0.1,
        "m_spawnTimeRange": [0.2, 0.3], "m_scaleValueRange": [1, 1], "m_sizeValue": 100, "m_startFadeTimeRange": [0.5, 0.5],
        "m_midMaxCount": 3, "m_midScaleRateBase": 2, "m_midSpeedRangeBase": [1, 1], "m_midStartScaleRange": [1, 1],
        "m_midIdleTimeRange": [100, 100], "m_midGenDxfRange": [0.3, 0.3], "m_midTemplateNames": [{}]}}]}})",
                      templateNames));
    Step();
    Zoom(10000);
  }
};

TEST_F(CloudTest, FillTheSkyDriftAndFadeWithTheirLayer) {
  MakeSky(R"("puff")");
  StepSeconds(2);
  // With a cloud due every 0.2 to 0.3 seconds, two seconds would allow more than three, so it is
  // the maximum that holds the number down.
  ASSERT_EQ(Instances("puff").size(), 3U);
  const auto cloud = Instances("puff")[0];
  const Vector3 start = cloud->Position();
  // The height follows from the dxf and the configured 0.3, and comes to about 70.9.
  EXPECT_NEAR(start.y, 10000 * 0.3 / 30 / 1.41, 0.01);
  EXPECT_NEAR(cloud->LocalScale().x, 4, 1e-3);
  StepSeconds(1);
  EXPECT_TRUE(Near(cloud->Position(), start + Vector3{4, 0, 0}, 0.1f));

  // A cloud that has drifted far out of the sky must not be there one frame later.
  cloud->SetPosition(start + Vector3{1e5, 0, 0});
  Step();
  for (const auto& left : Instances("puff")) EXPECT_LT(left->Position().x, 1e4);
  // 30000 is beyond the layer's distance of 20000, so the clouds fade, and after 30 frames they
  // are half gone. No map was read here, so the count of 0 at the end means that the clouds were
  // all given back.
  Zoom(30000, 30);
  EXPECT_NEAR(Instances("puff").at(0)->GetComponent<Engine::SpriteRenderer>()->color.a, 0.5, 0.05);
  StepSeconds(1);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0U);
}

// One name has no template and another uses a class that does not exist. Failed spawns must not
// take up places among the three allowed clouds, or the sky would stay short of puffs; ten seconds
// leave time for many failures in between.
TEST_F(CloudTest, ATemplateThatIsMissingOrBrokenDoesNotEndTheWeather) {
  const LogCapture log;
  MakeSky(R"("unlisted", "broken", "broken", "puff")");
  StepSeconds(10);
  EXPECT_TRUE(log.Has("broken"));
  EXPECT_EQ(Instances("puff").size(), 3U);
}

}  // namespace
}  // namespace WorldMap
