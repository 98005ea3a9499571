// The whole map at once, as scripts drive it: streaming, clouds, fog, borders, icons, weather and night.
#include <gtest/gtest.h>

#include "content/resources/assets_util.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "worldmap/map_fixture.h"

namespace {

using Tolvane::AssetsUtil;
using namespace Testing;

// Both ends of the clouds' scale and idle ranges are equal and the torch's random time is 0, so
// these settings leave no spread from run to run. The distances that the tests pass to Look are
// read against m_lod_array and the width curves here, so a change to either moves which level a
// test sees.
constexpr const char* kScene = R"({"type": "Scene", "objects": [
  {"name": "SceneObject", "children": [{"name": "land_root"}]},
  {"name": "Sun", "components": [{"type": "Engine.Light"}]},
  {"name": "Eye", "tag": "MainCamera", "position": [0, 40, -40], "rotation": [45, 0, 0], "components": [
    {"type": "Engine.Camera", "fieldOfView": 30},
    {"type": "Client.WorldCamera", "worldMaxX": 7200, "worldMaxY": 7200, "enableReboundXY": true},
    {"type": "LevelDetailScalerManager"},
    {"type": "LevelDetailCamera", "m_lod_array": [2500, 5400, 12000, 30000, 60000, 150000],
     "m_map_piece_width_curve": [[2500, 45], [2501, 90], [5400, 90], [72750, 900]],
     "m_map_piece_plane_width_curve": [[2500, 90], [2501, 180]]}]},
  {"name": "Sky", "components": [{"type": "MapCloudMgr", "m_layerConfigs": [{"LodDistance": 1000}, {"LodDistance": 8e4}],
    "m_highDistance": 1e6, "m_scaleValueRange": [1, 1], "m_midMaxCount": 3, "m_midScaleRateBase": 1,
    "m_midStartScaleRange": [1, 1], "m_midIdleTimeRange": [100, 100], "m_midTemplateNames": ["puff"], "m_sizeValue": 1e6}]},
  {"name": "Castle", "components": [{"type": "GridCollideMgr"}, {"type": "LevelDetailCastle"},
                                    {"type": "NightingParticle", "m_particle_path": "torch.prefab", "lightOnRandomTime": 0}],
   "children": [{"components": [{"type": "GridCollideItem", "m_auto_registre": true}], "children": [{"name": "sprite"}]}]}
]})";

// The chunk runs once for each test, from the constructor. Its functions are globals, so that
// later RunLua calls reach them by name, while Utils, Fog and Manor are locals that only these
// functions see. Enter chains its two reads: the tiles are asked for in the brief's callback, and
// isMapLoadComplete is set only in the callback of the tiles. Explore divides by 18 for the fog's
// cell, so 3600, 3680 becomes 200, 204.
constexpr const char* kScript = R"(
  local Utils, Fog, Manor = Host.Client.ClientUtils, Host.WarFogMgr, Host.ManorMgr
  Host.Client.WorldCamera.isInWorldMap = true

  function Look(x, z, dxf, time)
    local camera = Host.Client.WorldCamera.Instance(false)
    camera:ViewTerrainPos(x, 0, z, 0)
    camera:SetCameraDxf(dxf, time)
  end

  function Enter()
    Look(3600, 3600, 1590, 0)
    Utils.mapManager:ReadMapBriefDataFromFile2("brief40", 0, 0, function()
      Utils.mapManager:ReadMapDataFromFile2("tiles", function() Utils.isMapLoadComplete = true end)
    end)
  end

  function Dress(night)
    local layer = Host.ManorData()
    layer.width, layer.list = 1, { Host.ManorItem(1, Host.Engine.Color.red, 3600, 3600, 3636, 3618) }
    Manor.SetStrategicShow_S(false, true)
    Manor.UpdateTerritoryS({ layer })
    Utils.lightingManager:SetIsNight(night)
    if night then Utils.weatherMgr:StartRain() else Utils.weatherMgr:StopRain() end
  end

  function Explore(x, z)
    Host.FogSystemSimulation.Instance:OnMapClick(x, z)
    Fog.CreateFogAt(x // 18, z // 18, nil)
  end

  function Leave()
    Manor.ClearAllLine_S(true, true)
    Utils.ClearCore()
  end
)";

class WorldTour : public testing::Test {
 protected:
  WorldTour() {
    const std::string particles = PooledTemplate(R"({"type": "Engine.ParticleSystem"})");
    const std::string plain = R"({"type": "Material", "shader": "Engine/Unlit"})";
    ContentFiles files = PlainMapContent();
    // Assigned by key, so it replaces an entry that PlainMapContent may already hold for this
    // path; the insert below would keep the old one.
    files["Assets/Prefabs/ground_TYPE_a.prefab"] = PooledTemplate(
        R"({"type": "Engine.MeshRenderer"}, {"type": "LevelDetailMapGround", "m_lod_array": [2500, 1e6]})");
    files.insert({
        {"Assets/Map.scene", kScene},
        {"Assets/Away.scene", R"({"type": "Scene", "objects": []})"},
        {"Assets/Arts/land/Material/ground_TYPE_a_mat.mat", plain},
        {"Assets/Arts/land/Material/ground_TYPE_a_lod1.mat", plain},
        {"Assets/Prefabs/torch.prefab", particles},
        {"Assets/GameRes/Weather/Rain_01.prefab", particles},
        {"Assets/GameRes/Weather/snow_01.prefab", particles},
        {"Assets/GameRes/Weather/puff.prefab", PooledTemplate(R"({"type": "MapCloud"})")},
        {"Assets/GameRes/Weather/fogSystem.prefab", kFogTemplate},
        {"Assets/Arts/Effect/operation_2002.prefab",
         R"({"type": "Template", "components": [{"type": "ObjctPoolAutoDespawn", "m_despawn_delay": 1}]})"},
        {"Assets/ByName/fog_tile.prefab", PooledTemplate()},
        {"Assets/ByName/territory_line_obj.prefab", PooledTemplate(R"({"type": "Engine.MeshFilter"},
            {"type": "LodMonorLine", "m_meshFilter": ".", "m_scale_curve": [[1590, 1], [72750, 12]]})")},
    });
    UseContent(files);
    RunLua(kScript);
  }

  // Steps frames until the callback has set the flag. A load that fails to arrive ends only this
  // helper, and the calling test goes on with the failure recorded.
  static void Jump(const std::string& scene) {
    bool loaded = false;
    AssetsUtil::LoadSceneAssetAsync(scene, false, [&](Ostrel::Scene&) { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
  }

  // With 0 frames the script's requests are still pending on return, which is how a test leaves a
  // map in the middle of loading.
  static void Run(const std::string& script, int frames) {
    RunLua(script);
    Step(frames);
  }

  /// The handles and the objects that are left when all has arrived and the pool is empty.
  static std::pair<size_t, size_t> Census() {
    // The wait comes before the pool is emptied, so that late arrivals are in by then; the second
    // wait lets the destruction finish before the counts are read.
    StepSeconds(1.5);
    AssetsUtil::DestroyByJumpScene();
    StepSeconds(1);
    return {AssetsUtil::LiveHandleCount(), Engine::ObjectHandle::LiveCount()};
  }
};

TEST_F(WorldTour, AFrameAtRestAllocatesNothing) {
  Jump("Assets/Map.scene");
  Run("Enter() Dress(true) local _ = Host.FogSystemSimulation.Instance", 3 * kLoadFrames);
  Run("Explore(3600, 3680) Explore(3900, 3900)", kLoadFrames);
  // 2000 lies below the camera's first level, 2500. 20000 lies between 12000 and 30000, index 3
  // from zero, hence the Tile_A_lod3 expected there.
  for (const int dxf : {2000, 20000}) {
    RunLua(fmt::format("Look(3600, 3600, {}, 100)", dxf));
    StepSeconds(8);  // Until the rain has reached its full count of drops.
    // Without this an empty map would pass too, since nothing shown allocates nothing.
    for (const char* shown : {dxf == 2000 ? "Grove" : "Tile_A_lod3", "puff", "torch", "Rain_01", "fog_tile"})
      ASSERT_FALSE(Instances(shown).empty()) << shown;
    EXPECT_EQ(AllocationsIn([] { Step(60); }), 0U) << dxf;
  }
}

TEST_F(WorldTour, LeavingWithLoadsInFlightLeavesNothingBehind) {
  // An empty visit first, for the managers that outlive scenes.
  Jump("Assets/Map.scene");
  Run("Leave()", 0);
  Jump("Assets/Away.scene");
  // Taken in the Away scene, as is each later census, so that scene's own objects count equally on
  // both sides.
  const auto before = Census();

  constexpr int kLongestVisit = 40;
  // Runs on across the visits, so no two share a stop: the third takes 1 and 2, the fourth 3 to 6,
  // the last 22 to 61.
  int stop = 0;
  for (const int stops : {0, 1, 2, 4, 15, kLongestVisit}) {
    Jump("Assets/Map.scene");
    Run("Enter()", 0);
    for (const int last = stop + stops; stop < last; ++stop) {
      const int z = stop % 5 == 4 ? 7150 : stop * 431 % 7200;  // Every fifth in the snow.
      // Stop 7 looks at x 6839, z 3017 from 1590 + 1 * 5131 = 6721 with time 20, by day, and steps
      // 2 frames. The distance stays at or below 1590 + 5 * 13999 = 71585, within the curves' last
      // key of 72750. One to three frames a stop keep new requests coming before older ones need
      // have ended.
      Run(fmt::format("Look({}, {}, {}, {}) Dress({})", stop * 977 % 7200, z, 1590 + stop % 6 * (stop * 733 % 14000),
                      stop % 3 * 20, stop % 4 < 2),
          1 + stop % 3);
    }

    // The fog is the last visit's: it cannot be started a second time.
    const bool isLast = stops == kLongestVisit;
    if (isLast) {
      // The fog gets its frames here, so that the next Explore finds it running and its click
      // shows the effect expected below.
      Run("Explore(3900, 3900)", 2 * kLoadFrames);
      Run("Explore(3600, 3680)", kLoadFrames);
      EXPECT_FALSE(Instances("operation_2002").empty());
    }
    // The last click gets no frames, so what it starts is still under way when the fog is removed.
    // OnRemove stands after Explore, which needs the instance, and before Leave clears the core.
    Run(isLast ? "Explore(3680, 3600) Host.FogSystemSimulation.Instance:OnRemove() Leave()" : "Leave()", 0);
    Engine::Scenes::Load(Engine::SceneAsset("Away"));  // At once, so that nothing arrives first.
    Jump("Assets/Away.scene");
    EXPECT_EQ(Census(), before) << "after " << stops << " stops";
  }
}

}  // namespace
