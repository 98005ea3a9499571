/*
 * Turns rectangles of land into border outlines, outlines into flat ribbon meshes, and layers of
 * land into line objects in the scene, checking each stage by itself before the whole chain. The
 * later tests go through static manager calls that fill two roots, one tactical and one strategic,
 * whose children are the lines. Lines load over several frames, so a test has to step before it
 * counts or measures them. Camera zoom then drives the width and material of lines that already
 * exist.
 */
#include "camera_support.h"
#include "content/resources/assets_util.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/content_support.h"
#include "worldmap/territory/line_polygon.h"
#include "worldmap/territory/manor_map_item.h"
#include "worldmap/territory/manor_mgr.h"

namespace WorldMap {
namespace {

using namespace Testing;
using Engine::Vector2;
using Engine::Vector3;
using Rectangles = std::vector<std::array<int, 4>>;

constexpr Engine::Color kRed{1, 0, 0};

// One alliance and one colour apply to the whole list, so a mixed layer is built by joining two
// lists.
ManorItems Items(const Rectangles& rectangles, int alliance = 1, Engine::Color color = kRed) {
  ManorItems items;
  for (const auto& [x0, y0, x1, y1] : rectangles)
    items.push_back(std::make_shared<ManorItem>(alliance, color, x0, y0, x1, y1));
  return items;
}

/// The outer border, then each hole after a bar.
std::string Outline(const Rectangles& rectangles) {
  // The border getters are read after CalculateManorLine, which does the tracing.
  const auto raster = ManorMapItem::Of(Items(rectangles));
  raster->CalculateManorLine();
  std::string text;
  const auto add = [&](const ManorMapItem::Border& border) {
    // Every point ends with a space, which is why the expected strings do too. A raster with no
    // border gives an empty string.
    for (const auto& [x, y] : border) text += fmt::format("{},{} ", x, y);
  };
  add(raster->GetOutterManorLine());
  for (const auto& hole : raster->GetInnerManorLines()) {
    text += "| ";
    add(hole);
  }
  return text;
}

TEST(Territory, BordersAreTracedClockwiseFromTheMiddleOfTheirClosingEdge) {
  // In the first case the closing edge runs from 36,0 back to 0,0, so the outline starts and ends
  // at its middle, 18,0. Touching rectangles merge without a point at the seam, and a middle of
  // -33.5 becomes -33. A hole runs the opposite way round from the outer border. A detached second
  // block is also listed after a bar, yet keeps the clockwise direction. A single point survives
  // as one point, while reversed corners give nothing.
  const std::pair<Rectangles, std::string> cases[] = {
      {{{0, 0, 36, 18}}, "18,0 0,0 0,18 36,18 36,0 18,0 "},
      {{{1, 0, 37, 18}}, "19,0 1,0 1,18 37,18 37,0 19,0 "},
      {{{-100, -9, 0, 0}, {0, -9, 33, 0}}, "-33,-9 -100,-9 -100,0 33,0 33,-9 -33,-9 "},
      {{{0, 0, 72, 18}, {0, 54, 72, 72}, {0, 0, 18, 72}, {54, 0, 72, 72}},
       "36,0 0,0 0,72 72,72 72,0 36,0 | 18,36 18,18 54,18 54,54 18,54 18,36 "},
      {{{0, 0, 90, 18}, {0, 72, 90, 90}, {0, 0, 18, 90}, {72, 0, 90, 90}, {18, 18, 36, 36}},
       "45,0 0,0 0,90 90,90 90,0 45,0 | 36,27 37,18 72,18 72,72 18,72 18,36 36,36 36,27 "},
      {{{0, 0, 18, 18}, {126, 36, 144, 54}},
       "9,0 0,0 0,18 18,18 18,0 9,0 | 126,45 126,54 144,54 144,36 126,36 126,45 "},
      {{{5, 5, 5, 5}}, "5,5 "},
      {{{9, 9, 0, 0}}, ""},
  };
  for (const auto& [rectangles, outline] : cases) EXPECT_EQ(Outline(rectangles), outline);
}

TEST(Territory, HugeRastersAreRefusedAndStrayRectanglesClipped) {
  // The width of this rectangle does not fit in a 32-bit integer, so it has to end in an error
  // before a raster of that size is attempted.
  EXPECT_NE(ErrorOf([] { Outline({{INT32_MIN, 0, INT32_MAX, 18}}); }), "");
  // A raster starting at 4,3 with 10 by 10 points ends at 13,12, and the oversized rectangle must
  // be cut to that. Counting from 0, index 3 is the far corner, after the middle of the closing
  // edge and two other corners.
  RunLua(R"(
    local raster = Host.ManorMapItem(4, 3, 10, 10)
    raster:AddManorItem(Host.ManorItem(1, Host.Engine.Color(1, 0, 0, 1), -2000000000, -5, 2000000000, 2000000000))
    raster:CalculateManorLine()
    local corner = raster:GetOutterManorLine()[3]
    assert(corner.x == 13 and corner.y == 12 and raster:GetInnerManorLines().Count == 0))");
}

TEST(Ribbon, LiesToTheLeftWithMitredJointsAndDashesInStepWithTheWorld) {
  // Vertices come in pairs, the first on the path and the second to its left, two units away for a
  // width of 1. At the corner the second one moves to 33,2 so that both segments share it.
  const auto mesh = LinePolygon::CreateMesh({{25, 0}, {35, 0}, {35, 10}}, 1, 10);
  const std::vector<Vector3> expected{{25, 0, 0}, {25, 0, 2}, {35, 0, 0}, {33, 0, 2}, {35, 0, 10}, {33, 0, 10}};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Near(mesh->Vertices()[i], expected[i])) << i;
  EXPECT_EQ(mesh->Triangles(), (std::vector{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
  // Dashes are anchored to world position: 25 / 10 leaves a fraction of 0.5 at the start, and 20
  // units of path add 2 to reach 2.5.
  EXPECT_EQ(mesh->Uv()[0], (Vector2{0.5f, 0}));
  EXPECT_EQ(mesh->Uv()[5], (Vector2{2.5f, 1}));
  EXPECT_TRUE(Near(mesh->Normals()[0], Vector3::Up()));
}

TEST(Ribbon, AReversalStaysInPlaceAndShortInputIsHarmless) {
  // The path doubles back on itself, where a mitre has no finite corner. The joint lands at 3618,
  // halfway along the segment, and the bounds check keeps vertices from shooting far away.
  const auto mesh = LinePolygon::CreateMesh({{3600, 3600}, {3636, 3600}, {3600, 3600}}, 1, 0);
  EXPECT_TRUE(Near(mesh->Vertices()[2], {3618, 0, 3600}));
  EXPECT_LT(mesh->GetBounds().extents.x, 20);
  EXPECT_EQ(LinePolygon::CreateMesh({{1, 1}}, 1, 0)->VertexCount(), 0);
  EXPECT_TRUE(LinePolygon::CreateTriangles(INT32_MIN).empty());
  EXPECT_NE(
      LuaError("local V = Host.Engine.Vector2 Host.LinePolygon.CreateLineVerticies({V(0, 0), V(1, 0)}, 1, 0, {})"), "");
}

class TerritoryLines : public testing::Test {
 protected:
  // The camera member is initialised before this body runs, and the content must be registered
  // before a test asks for its first line. The width curve runs from 1 at zoom 2000 to 3 at 4000.
  TerritoryLines() {
    UseContent({{"Assets/ByName/territory_line_obj.prefab", R"({"type": "Template", "components": [
        {"type": "ObjectPoolItem"}, {"type": "Engine.MeshFilter"}, {"type": "Engine.MeshRenderer"},
        {"type": "LodMonorLine", "m_meshFilter": ".", "m_meshRenderer": ".", "m_tile_factor": 1,
         "m_scale_curve": [[2000, 1], [4000, 3]], "m_activeMaterial": "Assets/solid.mat",
         "m_inActiveMaterial": "Assets/dashed.mat", "m_disbleMaterial": "Assets/white.mat"}]})"},
                {"Assets/solid.mat", kMaterial},
                {"Assets/dashed.mat", kMaterial},
                {"Assets/white.mat", kMaterial}});
  }

  static std::shared_ptr<ManorData> Layer(std::string type, ManorItems items, float uvStep = 0) {
    auto layer = std::make_shared<ManorData>();
    layer->type = std::move(type);
    layer->list = std::move(items);
    layer->uvStep = uvStep;
    layer->width = 2;
    return layer;
  }

  static void Show(const ManorMgr::Layers& layers) {
    // Hiding the strategic root has to come first, because an update made while it shows produces
    // no tactical lines.
    ManorMgr::SetStrategicShow_S(false, true);
    ManorMgr::UpdateTerritoryS(layers);
    Step(kLoadFrames);
  }

  static Engine::Transform& Tactical() { return ManorMgr::manorTacticalLineRoot().GetTransform(); }
  static Engine::Transform& Strategic() { return ManorMgr::manorStrategicLineRoot().GetTransform(); }
  static const Engine::Mesh& MeshOf(const Engine::Transform& line) {
    return *line.GetComponent<Engine::MeshFilter>()->SharedMesh();
  }
  static float WidthOf(const Engine::Transform& line) {
    // The first two vertices are the two edges of the ribbon at its start, so the mesh needs at
    // least one path point. A layer width of 2 measures 4 here at scale 1.
    return Distance(MeshOf(line).Vertices()[0], MeshOf(line).Vertices()[1]);
  }
  static std::string MaterialOf(const Engine::Transform& line) {
    return line.GetComponent<Engine::MeshRenderer>()->SharedMaterial()->Name();
  }

  static constexpr const char* kMaterial = R"({"type": "Material", "shader": "Engine/Transparent"})";
  Client::WorldCamera& camera = MakeWorldCamera(2000);
};

TEST_F(TerritoryLines, EachAllianceGetsItsLinesButOnlyWhileTheStrategicRootIsHidden) {
  ManorItems items = Items({{0, 0, 36, 18}});
  items.push_back(Items({{90, 0, 126, 18}}, 2).front());
  const ManorMgr::Layers layers{Layer("active", items), Layer("other", Items({{0, 90, 18, 108}}))};
  ManorMgr::UpdateTerritoryS(layers);
  Step(kLoadFrames);
  EXPECT_EQ(Tactical().ChildCount(), 0);

  ManorMgr::SetStrategicShow_S(false, true);
  // The extra rectangle touches the first alliance's land and merges with it to span 0 to 54. Two
  // alliances in the first layer and one in the second make three lines.
  ManorMgr::UpdateFakeTerritoryS(layers, std::make_shared<ManorItems>(Items({{36, 0, 54, 18}})));
  Step(kLoadFrames);
  ASSERT_EQ(Tactical().ChildCount(), 3);
  // The name runs from 54,0 to 54,18, counter-clockwise, so the left side on which a ribbon lies
  // is the inside of the land. Its start is the middle of the 54-wide edge, x 27.
  EXPECT_EQ(Tactical().GetChild(0).Name(), "t_(54.00, 0.00)_(54.00, 18.00)_0");
  EXPECT_TRUE(Near(MeshOf(Tactical().GetChild(0)).Vertices()[1], {27, 0, 4})) << "the ribbon lies inside";
}

TEST_F(TerritoryLines, TheZoomChoosesWidthMaterialAndWhetherAnInactiveLineShows) {
  Show({Layer("active", Items({{0, 0, 36, 36}})), Layer("inactive", Items({{90, 0, 126, 36}}), 2),
        Layer("other", Items({{0, 90, 36, 126}}, 1, Engine::Color::White()), 2)});
  const Engine::Transform& solid = Tactical().GetChild(0);
  const Engine::Transform& inactive = Tactical().GetChild(1);
  const Engine::Transform& white = Tactical().GetChild(2);
  EXPECT_EQ(MaterialOf(solid) + MaterialOf(inactive) + MaterialOf(white), "soliddashedwhite");
  // A square outline has six points, its four corners plus the start point repeated at the end,
  // and two vertices each make 12.
  EXPECT_EQ(MeshOf(solid).VertexCount(), 12);
  EXPECT_GT(MeshOf(inactive).VertexCount(), 12) << "its corners are cut";

  const uint32_t version = MeshOf(solid).Version();
  camera.SetCameraDxf(2900, 0, nullptr);
  // An unchanged version shows that this zoom step did not rebuild the mesh, although 2900 lies
  // between the curve's keys.
  EXPECT_EQ(MeshOf(solid).Version(), version);
  camera.SetCameraDxf(4500, 0, nullptr);
  // Past its last key the curve stays at 3, so a width of 4 becomes 12. The zoom has a duration of
  // 0 and is visible without a step.
  EXPECT_NEAR(WidthOf(solid), 12, 1e-3f);
  EXPECT_EQ(WidthOf(inactive), 0);
  EXPECT_EQ(MaterialOf(white), "solid") << "a dash above 4";
}

TEST_F(TerritoryLines, APooledLineDrawsItsNewBorder) {
  Show({Layer("active", Items({{0, 0, 36, 36}}), 2)});
  const Engine::Transform* first = &Tactical().GetChild(0);
  Show({Layer("active", Items({{900, 900, 936, 936}}), 2)});
  // The same transform coming back proves reuse, so the bounds centre of 918 shows that the mesh
  // was rebuilt and not kept from the earlier square.
  ASSERT_EQ(&Tactical().GetChild(0), first);
  EXPECT_TRUE(Near(MeshOf(*first).GetBounds().center, {918, 0, 918}));
}

TEST_F(TerritoryLines, FarLinesAreWoundLoadedOnceAndAllGivenBack) {
  const size_t handles = Tolvane::AssetsUtil::LiveHandleCount();
  const auto points = [](std::vector<Vector2> list) { return std::make_shared<std::vector<Vector2>>(std::move(list)); };
  const LinePoints clockwise = points({{0, 0}, {0, 90}, {90, 90}, {90, 0}});
  ManorMgr::CreateLineFromCache_S(clockwise, 0, 2, kRed, 2);
  // The same shared list is passed again. The first call reverses it in place to run
  // counter-clockwise, and the repeat must not flip it back, as the check on its front point
  // shows.
  ManorMgr::CreateLineFromCache_S(clockwise, 0, 2, kRed, 1);
  ManorMgr::CreateLineFromCache_S(points({{0, 0}, {9, 0}}), 0, 2, kRed, 1);
  ManorMgr::CreateLineFromCache_S(points({{0, 0}}), 0, 2, kRed, 2);
  Step(kLoadFrames);
  EXPECT_EQ(clockwise->front(), (Vector2{90, 0}));
  EXPECT_EQ(Strategic().ChildCount(), 2);

  ManorMgr::SetStrategicShow_S(false, true);
  camera.SetCameraDxf(4500, 0, nullptr);
  EXPECT_NEAR(WidthOf(Strategic().GetChild(0)), 4, 1e-3f) << "hidden lines do not follow the zoom";

  // No step follows this update, so the line is still loading when the clear arrives. One
  // strategic line is also destroyed from outside first, and the handle count must still return to
  // its starting value.
  ManorMgr::UpdateTerritoryS({Layer("active", Items({{0, 0, 36, 36}}))});
  DestroyImmediate(Strategic().GetChild(1).GetGameObject());
  ManorMgr::SetStrategicShowLODMENU_S(true);
  ManorMgr::ClearAllLine_S(false, true);
  Step(kLoadFrames);
  EXPECT_EQ(Tactical().ChildCount() + Strategic().ChildCount(), 0) << "any clear drops what is still loading";
  EXPECT_EQ(Tolvane::AssetsUtil::LiveHandleCount(), handles);
}

}  // namespace
}  // namespace WorldMap
