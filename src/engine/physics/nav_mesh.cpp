/*
 * Finds the nearest point of the navigation mesh by trying each triangle of each enabled surface.
 * Surfaces enter and leave a shared list as they are switched on and off, and a query reads their
 * transforms and meshes afresh, so its cost grows with the number of triangles.
 */
#include "engine/physics/nav_mesh.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <vector>

#include "engine/base/lasting.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

struct Surfaces : std::vector<NavMeshSurface*> {};

}  // namespace

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
  type.Field("sharedMesh", &NavMeshSurface::sharedMesh, kVisibleToLua);
}

void NavMeshSurface::OnEnable() { Lasting<Surfaces>().push_back(this); }
void NavMeshSurface::OnDisable() { std::erase(Lasting<Surfaces>(), this); }

void NavMesh::Describe(Type<NavMesh>& type) { type.Static("SamplePosition", &NavMesh::SamplePosition); }

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) {
  std::optional<Vector3> nearest;
  btVoronoiSimplexSolver solver;
  for (const NavMeshSurface* surface : Lasting<Surfaces>()) {
    const Mesh* mesh = surface->sharedMesh.get();
    if (!mesh || !mesh->IsValid()) continue;

    const std::vector<int>& indices = mesh->Triangles();
    const auto corner = [&](size_t i) {
      return ToBullet(surface->GetTransform().TransformPoint(mesh->Vertices()[indices[i]]));
    };
    // One or two indices left over at the end are ignored, and adding to `i` avoids the wrap that
    // `size() - 2` would have on an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      btSubSimplexClosestResult result;
      solver.closestPtPointTriangle(ToBullet(position), corner(i), corner(i + 1), corner(i + 2), result);
      const Vector3 point = FromBullet(result.m_closestPointOnSimplex);
      // The limit shrinks to the best distance so far: from 5, a point at 3 is taken and a later
      // one at 4 is not. On a tie the later point wins.
      if (const float distance = Distance(point, position); distance <= maxDistance) {
        maxDistance = distance;
        nearest = point;
      }
    }
  }
  return nearest;
}

}  // namespace Engine
