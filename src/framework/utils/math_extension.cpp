/*
 * Finds the mesh vertex closest to a world point by a linear search in the mesh's own space. The
 * vertex list is copied on the first search and shared by all later ones, whatever mesh they pass,
 * so ClearMesh has to come before a search in another mesh.
 */
#include "framework/utils/math_extension.h"

#include "engine/base/lasting.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Client::Utils {
namespace {

using Engine::Vector3;

struct Cache {
  // Unset means not yet copied; a mesh without vertices is held as an empty list.
  std::optional<std::vector<Vector3>> s_vertices;
};

}  // namespace

Vector3 MathExtension::NearestVertexTo(const Engine::Transform& transform, const Engine::Mesh& mesh, Vector3 point) {
  auto& vertices = Engine::Lasting<Cache>().s_vertices;
  if (!vertices) vertices = mesh.Vertices();
  const Vector3 local = transform.InverseTransformPoint(point);
  Vector3 nearest;
  float least = Engine::Mathf::kInfinity;
  for (const Vector3 vertex : *vertices) {
    // Squared lengths order the same way and spare the root. On a tie the earlier vertex stays.
    if (const float distance = SqrMagnitude(vertex - local); distance < least) {
      least = distance;
      nearest = vertex;
    }
  }
  return transform.TransformPoint(nearest);
}

Vector3 MathExtension::NearestVertexTo(const Engine::MeshFilter& meshFilter, Vector3 point) {
  return NearestVertexTo(meshFilter.GetTransform(), Engine::Require(meshFilter.SharedMesh(), "the mesh"), point);
}

Vector3 MathExtension::NearestVertexTo(const Engine::MeshCollider& collider, Vector3 point) {
  return NearestVertexTo(collider.GetTransform(), Engine::Require(collider.sharedMesh, "the mesh"), point);
}

void MathExtension::ClearMesh() { Engine::Lasting<Cache>().s_vertices.reset(); }

}  // namespace Client::Utils
