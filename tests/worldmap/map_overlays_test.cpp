// The meshes and small components that lie over the map.
#include <gtest/gtest.h>

#include "content/resources/assets_util.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "worldmap/map_fixture.h"
#include "worldmap/overlays/fading_mesh.h"
#include "worldmap/overlays/grid_meshes.h"
#include "worldmap/overlays/ground_effects.h"

namespace WorldMap {
namespace {

using Engine::MeshFilter;
using Engine::Vector2;
using Engine::Vector3;
using Tolvane::AssetsUtil;
using namespace Testing;

// Loads a pooled template that is built on the spot and holds a mesh filter, a component of the
// given class and a renderer with a transparent material. The material matters because AlphaOf
// reads the fade from its main colour. The object is held through an AssetsUtil handle, so it
// counts as live until it is given back.
template <class Fading>
Engine::Ref<Fading> LoadFading(const std::string& className) {
  const std::string path = fmt::format("Assets/{0}/{0}.prefab", className);
  UseContent({{path, PooledTemplate(fmt::format(R"({{"type": "Engine.MeshFilter"}}, {{"type": "{}"}},
      {{"type": "Engine.MeshRenderer", "sharedMaterial": {{"type": "Material", "shader": "Engine/Transparent"}}}})",
                                                className))}});
  AssetsUtil::Handle item;
  AssetsUtil::LoadGameObject(0, path, &item);
  return item->GetGameObject()->GetComponent<Fading>();
}

float AlphaOf(const FadingMesh& mesh) {
  return mesh.GetComponent<Engine::MeshRenderer>()->SharedMaterial()->MainColor().a;
}

TEST(FadingMesh, FadesFromTheFarEndAndThenGivesItselfBack) {
  const auto lines = LoadFading<GridLines>("GridLines");
  const auto city = LoadFading<CityMesh>("CityMesh");
  lines->Fade(true);
  Step(3);
  // Asks for the same fade again while it is running.
  lines->Fade(true);
  city->Fade(false);
  Step(4);
  EXPECT_NEAR(AlphaOf(*lines), 0.5, 1e-3);
  EXPECT_NEAR(AlphaOf(*city), 0.9, 1e-3);

  lines->Fade(false);
  Step();
  EXPECT_EQ(AlphaOf(*lines), 1);
  StepSeconds(0.6);
  EXPECT_EQ(AlphaOf(*lines), 0);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0U);
}

// The count of 5 covers the pairs (0, 0) and (10, 20); the 30 has no partner and is dropped, so
// two footprints of three vertices make six.
TEST(CityMesh, CombinesWholePairsAndKeepsNoFootprint) {
  UseContent({{"Assets/GameRes/Scene/Map_building/map_building/building_move_bottom.prefab",
               R"({"type": "Template", "components": [{"type": "Engine.MeshFilter", "sharedMesh":
                   {"type": "Mesh", "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 2]}}]})"}});
  const auto city = LoadFading<CityMesh>("CityMesh");
  city->CombineMeshes({0, 0, 10, 20, 30}, 5);
  const auto& vertices = city->GetComponent<MeshFilter>()->SharedMesh()->Vertices();
  ASSERT_EQ(vertices.size(), 6U);
  // Vertex 4 is the second footprint's (0, 0, 1). An eighth of a turn makes it (-0.7071, 0,
  // 0.7071), and the position (10, 20) and a lift of 0.01 are then added.
  EXPECT_TRUE(Near(vertices[4], Vector3{10 - 0.7071f, 0.01f, 20.7071f}));
  // A count larger than the array must be refused before anything is read past its end.
  EXPECT_THROW(city->CombineMeshes({0, 0}, INT32_MAX), Engine::Error);
  // The one handle left is the city's own, so the footprint's template was released after its mesh
  // had been copied.
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 1U);
}

// The content has no footprint template. Combining twice must warn once, not once per call.
TEST(CityMesh, WithoutItsFootprintStaysEmptyWithOneWarning) {
  const auto city = LoadFading<CityMesh>("CityMesh");
  const LogCapture log;
  city->CombineMeshes({0, 0}, 2);
  city->CombineMeshes({0, 0}, 2);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(log.Count("the map has no template "
                      "Assets/GameRes/Scene/Map_building/map_building/building_move_bottom.prefab: add one to draw the "
                      "footprints of the cities' buildings"),
            1);
}

// Two steps along a side of 10 give 3 x 3 vertices, stored along x first: index 5 is row 1, column
// 2, hence (10, 0, 5). The order 0, 4, 1 of the first triangle is what makes the normals point up.
TEST(GridMeshes, SquaresFaceUpAndRepeatAtEveryPosition) {
  const auto square = SquareMesh::CreateMesh(10, 2);
  EXPECT_EQ(square->Vertices()[5], (Vector3{10, 0, 5}));
  EXPECT_EQ(square->Uv()[5], (Vector2{1, 0.5f}));
  EXPECT_EQ(std::vector(square->Triangles().begin(), square->Triangles().begin() + 6), (std::vector{0, 4, 1, 0, 3, 4}));
  EXPECT_TRUE(Near(square->Normals()[4], Vector3::Up()));
  EXPECT_THROW(SquareMesh::CreateMesh(10, 0), Engine::Error);

  const auto area = Spawn(
      R"({"type": "Template", "components": [{"type": "Engine.MeshFilter"}, {"type": "AreaGrids"}, {"type": "GroveTree"}]})");
  // The scale of 2 makes each square 20 wide, so the one at (100, 50) ends at (120, 70), the top
  // right corner expected below.
  area->GetComponent<AreaGrids>()->SetGridMeshes(square, std::vector<Vector3>{{-5, 0, 0}, {100, 0, 50}}, 2);
  const auto bounds = area->GetComponent<GroveTree>();
  bounds->CalculateRect();
  EXPECT_EQ(bounds->LeftBottom, (Vector2{-5, 0}));
  EXPECT_EQ(bounds->RightTop, (Vector2{120, 70}));
}

TEST(TownObjects, ScriptsDriveThem) {
  Spawn(R"({"type": "Template", "name": "town", "position": [5, 1, 6],
    "children": [{"name": "city"}, {"name": "map", "position": [9, 2, 9], "components": [{"type": "Engine.BoxCollider"}]}],
    "components": [{"type": "TownCenterFloor", "city": "city", "map": "map"}, {"type": "Flow3DPos", "m_target": "map"},
                   {"type": "TownBuilding", "colliders": ["map"]}, {"type": "TownAdorning"}]})");
  Step();
  // The map child starts at its own offset of (9, 2, 9), but must end at the town's x and z, with
  // a y of the town's 1 plus the order 7. The adorning has nothing configured, so SetIndex(16)
  // only has to return without an error.
  RunLua(R"(
    local town = Host.Engine.GameObject.Find('town(Clone)')
    local floor, State = town:GetComponent(typeof(Host.TownCenterFloor)), Host.TownCenterFloor.State
    floor:SetState(State.City)
    assert(floor.city.activeSelf and not floor.map.activeSelf)
    floor:SetState(State.None)
    assert(not floor.city.activeSelf)
    town:GetComponent(typeof(Host.TownBuilding)):SetColliderOrder(7)
    local at = floor.map.transform.position
    assert(at.x == 5 and at.y == 8 and at.z == 6)
    town:GetComponent(typeof(Host.TownAdorning)):SetIndex(16)
    assert(Host.GridLines.STATE.FADE_OUT == 2 and Host.CityMesh.STATE.FADE_IN == 1)
  )");
}

}  // namespace
}  // namespace WorldMap
