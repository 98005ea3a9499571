// Triangle meshes. One may be refilled every frame, and allocates only when it grows.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/matrix.h"
#include "engine/render/gl/object.h"

namespace Engine {

class Mesh;

struct BoneWeight {
  std::array<int, 4> bones{};
  std::array<float, 4> weights{};
};

struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  Matrix4 transform;
};

/// The setters may come in any order. Normals, colours or uvs that are fewer than the vertices count as absent, and a
/// mesh with an index out of range is logged once and not drawn.
class Mesh : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  const std::vector<Vector3>& Vertices() const { return m_vertices; }
  const std::vector<Vector3>& Normals() const { return m_normals; }
  const std::vector<Color>& Colors() const { return m_colors; }
  const std::vector<Vector2>& Uv() const { return m_uv; }
  const std::vector<Vector2>& Uv2() const { return m_uv2; }
  /// Three indices a triangle, clockwise from the front; those of all sub-meshes, one after another.
  const std::vector<int>& Triangles() const { return m_triangles; }
  int VertexCount() const { return static_cast<int>(m_vertices.size()); }

  void SetVertices(std::span<const Vector3> vertices);
  void SetNormals(std::span<const Vector3> normals);
  void SetColors(std::span<const Color> colors);
  void SetUv(std::span<const Vector2> uv);
  void SetUv2(std::span<const Vector2> uv2);
  /// Leaves one sub-mesh.
  void SetTriangles(std::span<const int> triangles);
  /// Appends a sub-mesh, which a renderer draws with the material of the same index.
  void AddSubMesh(std::span<const int> triangles);
  int SubMeshCount() const { return static_cast<int>(m_subMeshEnds.size()); }
  std::span<const int> SubMesh(int index) const;

  /// A weight for each vertex; and for each bone, the matrix from the mesh's space to the bone's at rest.
  void SetSkin(std::span<const BoneWeight> weights, std::span<const Matrix4> bind_poses);
  const std::vector<BoneWeight>& BoneWeights() const { return m_boneWeights; }
  const std::vector<Matrix4>& BindPoses() const { return m_bindPoses; }

  void Clear();
  /// Those of the vertices, unless others were set since.
  const Bounds& GetBounds() const { return m_bounds; }
  void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
  void RecalculateBounds();
  /// Smooth across the triangles that share a vertex.
  void RecalculateNormals();
  /// Becomes all the parts, each placed by its matrix, as one sub-mesh. Parts with no valid mesh are left out.
  void CombineMeshes(std::span<const CombineInstance> parts);

  /// Whether every index names a vertex.
  bool IsValid() const;
  /// Changes whenever the data does.
  uint32_t Version() const { return m_version; }
  /// The same for no two meshes alive, but for copies; groups equal meshes when drawing.
  uint32_t SortId() const { return m_sortId; }

  void OnLoaded() override;

  /// For the painter: makes it the source of vertices, uploading first what has changed. False when it is not valid.
  bool Bind() const;

 private:
  static uint32_t NextSortId();
  void Append(const Mesh& part, const Matrix4& placement);
  bool Upload() const;

  std::vector<Vector3> m_vertices;
  std::vector<Vector3> m_normals;
  std::vector<Color> m_colors;
  std::vector<Vector2> m_uv;
  std::vector<Vector2> m_uv2;
  std::vector<int> m_triangles;
  std::vector<size_t> m_subMeshEnds;
  std::vector<BoneWeight> m_boneWeights;
  std::vector<Matrix4> m_bindPoses;
  Bounds m_bounds;
  uint32_t m_version = 1;
  uint32_t m_sortId = NextSortId();

  mutable uint32_t m_uploadedVersion = 0;
  mutable bool m_reportedInvalid = false;
  mutable Gl::Object m_vertexBuffer;
  mutable Gl::Object m_indexBuffer;
};

/// The box along the axes that holds `bounds` after `matrix` has moved it.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix);
/// All zero for no points.
Bounds BoundsOf(std::span<const Vector3> points);
/// Whether the matrix reverses the winding of triangles.
bool IsMirroring(const Matrix4& matrix);

}  // namespace Engine
