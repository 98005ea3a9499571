/*
 * Draws a skill area as a flat triangle fan that is rebuilt from the object's current position and
 * rotation. Scripts start it with sizes and a shape; each update then turns these into world
 * points and hands them to `CreateMesh`. The mesh object is made on first need, which also starts
 * loading the fill material, and nothing is filled in until that arrives. Stopping hides the
 * object, while `destroy` removes it and returns the material.
 */
#include "presentation/indicators/draw_tool.h"

#include "content/resources/assets_util.h"
#include "content/resources/fixed_asset.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Presentation {
namespace {

using Engine::kVisibleToLua;
using Engine::Quaternion;
using Engine::Vector3;
using Tolvane::AssetsUtil;

constexpr int kApplicant = 0;
constexpr const char* kFillMaterial = "Assets/GameRes/BattleField/DrawToolMaterial.mat";
constexpr int kRimSegments = 100;

// Both ends are included, so this adds 101 points. For a 90 degree sector, `from_degrees` is -45
// and each step is 0.9: k = 0 gives -45, k = 50 points straight ahead and k = 100 gives 45.
void AddRim(Vector3 center, Vector3 spoke, float from_degrees, float degrees, std::vector<Vector3>& points) {
  for (int k = 0; k <= kRimSegments; ++k) {
    const float turn = from_degrees + static_cast<float>(k) * degrees / kRimSegments;
    points.push_back(center + Quaternion::Euler(0, turn, 0) * spoke);
  }
}

}  // namespace

void OutlineArea(DrawType shape, const AreaSizes& sizes, Vector3 position, Quaternion rotation,
                 std::vector<Vector3>& points) {
  const Vector3 forward = rotation * Vector3::Forward();
  if (shape == DrawType::DrawSectorSolid) {
    // The apex goes first because `CreateMesh` joins every triangle to point 0.
    points = {position};
    AddRim(position, forward * sizes.radius, -sizes.angle / 2, sizes.angle, points);
  } else if (shape == DrawType::DrawCircleSolid) {
    points.clear();
    // No centre is needed: the fan spreads from the first rim point, and the last point falls on
    // the first to close the circle.
    AddRim(position, forward * sizes.radius, 0, 360, points);
  } else {
    // The object stands in the middle of the near edge. At the origin, facing +z, a width of 2 and
    // a length of 3 give x from -1 to 1 and z from 0 to 3.
    const Vector3 side = rotation * Vector3::Right() * (sizes.width / 2);
    const Vector3 ahead = forward * sizes.length;
    points = {position - side, position - side + ahead, position + side + ahead, position + side};
  }
}

void DrawTool::Describe(Engine::Type<DrawTool>& type) {
  type.Field("color", &DrawTool::color, kVisibleToLua)
      .Field("meshGo", &DrawTool::meshGo, kVisibleToLua)
      .Field("mf", &DrawTool::mf, kVisibleToLua)
      .Field("mr", &DrawTool::mr, kVisibleToLua)
      .Field("material", &DrawTool::material, kVisibleToLua)
      .Field("isStopDraw", &DrawTool::isStopDraw, kVisibleToLua)
      .Field("drawType", &DrawTool::drawType, kVisibleToLua)
      .Field("angle", &DrawTool::angle, kVisibleToLua)
      .Field("radius", &DrawTool::radius, kVisibleToLua)
      .Field("length", &DrawTool::length, kVisibleToLua)
      .Field("width", &DrawTool::width, kVisibleToLua)
      .Method("LuaCallStartDraw", &DrawTool::LuaCallStartDraw)
      .Method("LuaCallStopDraw", &DrawTool::LuaCallStopDraw)
      .Method("CreateMesh", &DrawTool::CreateMesh)
      .Method("destroy", &DrawTool::destroy);
}

void DrawTool::LuaCallStartDraw(int type, float angle, float radius, float length, float width,
                                Engine::Ref<Engine::Transform>, int) {
  // The values are matched by position to the fields of `AreaSizes`, so reordering those fields
  // would silently swap sizes.
  AreaSizes::operator=({angle, radius, length, width});
  drawType = DrawTypeOf(type).value_or(drawType);
  isStopDraw = false;
  SetEnabled(true);
}

void DrawTool::LuaCallStopDraw() {
  isStopDraw = true;
  SetEnabled(false);
  // The object and its material are kept, so drawing can start again without another load.
  if (meshGo) meshGo->SetActive(false);
}

void DrawTool::Update() {
  if (isStopDraw) return;
  OutlineArea(drawType, *this, GetTransform().Position(), GetTransform().Rotation(), m_points);
  CreateMesh(m_points);
}

void DrawTool::CreateMesh(const std::vector<Vector3>& vertices) {
  // Scripts can call this directly, so it makes its own check and does not show the mesh while
  // drawing is stopped.
  if (isStopDraw) return;
  if (vertices.size() < 2) throw Engine::Error("a fan needs at least two points");
  m_triangles.clear();
  // Four corners give the triangles (0, 1, 2) and (0, 2, 3). Two points pass the check above but
  // give none.
  for (int corner = 1; corner + 1 < std::ssize(vertices); ++corner)
    m_triangles.insert(m_triangles.end(), {0, corner, corner + 1});

  if (!meshGo) MakeMeshObject();
  meshGo->SetActive(true);
  // The vertices are already in world space, while the mesh object is a child of this one. Without
  // this reset on each call, the parent's movement would be applied a second time.
  meshGo->GetTransform().SetPosition({});
  meshGo->GetTransform().SetRotation({});
  // Tested after the object is made, since making it is what starts the load.
  if (!material) return;
  mf->GetMesh()->SetVertices(vertices);
  mf->GetMesh()->SetTriangles(m_triangles);
  mr->GetMaterial()->SetMainColor(color.ToColor());
}

void DrawTool::MakeMeshObject() {
  // The mesh object may have been destroyed from outside while the material's id remains. This
  // recycles that id before a new load overwrites it.
  destroy();
  meshGo = Engine::GameObject::Create("mesh", GetTransform());
  mf = meshGo->AddComponent<Engine::MeshFilter>();
  mr = meshGo->AddComponent<Engine::MeshRenderer>();
  // `meshGo` is already set here, so a missing material is not looked for again on the next frame.
  if (!Tolvane::HasFixedAsset(kFillMaterial,
                              "add this material to the content for the fill of the skill areas that DrawTool draws; "
                              "until then it draws none.")) {
    return;
  }
  const auto arrive = [](DrawTool& self, Tolvane::ResourceItem& item) {
    self.material = item.GetMaterial();
    // The renderer may be gone by the time the load completes.
    if (self.mr) self.mr->SetMaterial(self.material);
  };
  m_materialGuid =
      AssetsUtil::LoadResourceItemAsync(kApplicant, kFillMaterial, Engine::TypeOf<Engine::Material>(), {this, arrive});
}

void DrawTool::destroy() {
  Engine::Destroy(std::exchange(meshGo, nullptr));
  // Zero means no load is held, which makes a repeated call harmless.
  if (m_materialGuid == 0) return;
  AssetsUtil::Recycle(std::exchange(m_materialGuid, 0));
  material = nullptr;
}

}  // namespace Presentation
