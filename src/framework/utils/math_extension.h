// Range tests, and the vertex of a mesh that is nearest to a point.
#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Mesh;
class MeshCollider;
class MeshFilter;
class Transform;
}  // namespace Engine

namespace Client::Utils {

struct MathExtension {
  static bool IsInsideRange(int source, int min, int max) { return min <= source && source <= max; }
  static bool GetInsideRange(float source, float min, float max) { return min <= source && source <= max; }

  /// Both points are in the world. The first mesh's vertices are searched, whatever mesh is given, until `ClearMesh`.
  static Engine::Vector3 NearestVertexTo(const Engine::Transform& transform, const Engine::Mesh& mesh,
                                         Engine::Vector3 point);
  static Engine::Vector3 NearestVertexTo(const Engine::MeshFilter& meshFilter, Engine::Vector3 point);
  static Engine::Vector3 NearestVertexTo(const Engine::MeshCollider& collider, Engine::Vector3 point);
  static void ClearMesh();
};

}  // namespace Client::Utils
