/*
 * Builds ground meshes for scripts: a given mesh repeated at many points, or a flat square split
 * into cells. Both components look up their filter and renderer in `OnCreate`, and later put a
 * newly made mesh into the filter instead of editing the one it holds.
 */
#include "worldmap/overlays/grid_meshes.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {

using Engine::Mesh;
using Engine::Vector2;
using Engine::Vector3;

void AreaGrids::Describe(Engine::Type<AreaGrids>& type) {
  type.Property("MF", &AreaGrids::mf).Property("MR", &AreaGrids::mr).Method("SetGridMeshes", &AreaGrids::SetGridMeshes);
}

void AreaGrids::OnCreate() {
  mf = GetComponent<Engine::MeshFilter>();
  mr = GetComponent<Engine::MeshRenderer>();
}

void AreaGrids::SetGridMeshes(const std::shared_ptr<Mesh>& mesh, const std::optional<std::vector<Vector3>>& positions,
                              float scale) const {
  // An empty list is not a missing one: it still replaces the mesh, with one combined from no
  // parts.
  if (!mesh || !positions || !mf) return;
  std::vector<Engine::CombineInstance> parts;
  for (const Vector3 position : *positions)
    parts.push_back({mesh, Engine::Matrix4::TRS(position, {}, Vector3::One() * scale)});
  const auto combined = std::make_shared<Mesh>();
  combined->CombineMeshes(parts);
  mf->SetMesh(combined);
}

void SquareMesh::Describe(Engine::Type<SquareMesh>& type) {
  type.Field("Mat", &SquareMesh::Mat, Engine::kVisibleToLua)
      .Field("MF", &SquareMesh::MF, Engine::kVisibleToLua)
      .Field("MR", &SquareMesh::MR, Engine::kVisibleToLua)
      .Static("CreateMesh", &CreateMesh)
      .Method("Set", &SquareMesh::Set)
      .Method("SetColor", &SquareMesh::SetColor);
}

void SquareMesh::OnCreate() {
  // A reference that is already set is kept, and only an empty one is looked up on the object.
  if (!MF) MF = GetComponent<Engine::MeshFilter>();
  if (!MR) MR = GetComponent<Engine::MeshRenderer>();
}

std::shared_ptr<Mesh> SquareMesh::CreateMesh(float width, int segment) {
  // The limit bounds the size of the mesh: 1024 segments already need 1025 * 1025 = 1,050,625
  // vertices.
  if (segment < 1 || segment > kMostSegments) throw Engine::Error("a square mesh cannot have {} segments", segment);
  const int perRow = segment + 1;
  const float step = width / static_cast<float>(segment);
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  for (int row = 0; row < perRow; ++row) {
    for (int column = 0; column < perRow; ++column) {
      vertices.push_back(OnGround(ToVector({column, row}) * step));
      uv.push_back(ToVector({column, row}) / static_cast<float>(segment));
      // The last row and column only close the cells before them, so they add vertices but no
      // triangles.
      if (row == segment || column == segment) continue;
      const int lower = row * perRow + column;
      const int upper = lower + perRow;
      // With 2 segments, the first cell has `lower` 0 and `upper` 3, which gives the triangles 0,
      // 4, 1 and 0, 3, 4. Both wind the same way, so their normals agree. Vertices 3 and 4 are
      // added only with the next row, which is in time for the mesh built after the loops.
      triangles.insert(triangles.end(), {lower, upper + 1, lower + 1, lower, upper, upper + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

void SquareMesh::Set(float width, int segment) const {
  // Without a renderer no mesh is built, so `segment` is not checked either.
  if (!MR) return;
  if (MF) MF->SetMesh(CreateMesh(width, segment));
  MR->SetSharedMaterial(Mat);
}

void SquareMesh::SetColor(Engine::Color col) const {
  if (MR) MR->GetMaterial()->SetMainColor(col);
}

}  // namespace WorldMap
