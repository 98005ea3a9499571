/*
 * Keeps a mesh's vertices, triangles and skin in ordinary memory and copies what drawing needs
 * into two GL buffers. Changes to this data raise `m_version`; `Bind` compares it with
 * `m_uploadedVersion` and lets `Upload` refill the buffers when they differ. Indices are checked
 * at upload and not in the setters, which is why these may come in any order. Combining builds a
 * separate mesh first and then passes the result through the same setters.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/reflect/content_field.h"
#include "engine/render/drawing_scope.h"
#include "engine/render/gl/device.h"
#include "engine/render/primitives.h"

namespace Engine {
namespace {

/// One attribute's share of the vertex buffer.
struct Stream {
  Gl::Attribute attribute;
  GLint components;
  std::span<const std::byte> bytes;  // Empty when the mesh lacks it.
};

// A list shorter than the vertices gives an empty stream, and a longer one is cut: for 4 vertices,
// 3 normals count as none and 6 as the first 4. The number of components follows from the size of
// `T`, which must consist of floats alone.
template <class T>
Stream StreamOf(Gl::Attribute attribute, const std::vector<T>& values, size_t vertex_count) {
  const std::span<const T> used(values.data(), values.size() < vertex_count ? 0 : vertex_count);
  return {attribute, sizeof(T) / sizeof(float), std::as_bytes(used)};
}

// `Upload` and `Bind` both walk this order and add up the same sizes, so they must agree on it.
// With 4 vertices that have only uvs besides, the positions take bytes 0 to 47 and the uvs start
// at 48.
std::array<Stream, 5> StreamsOf(const Mesh& mesh) {
  using enum Gl::Attribute;
  const size_t count = mesh.Vertices().size();
  return {StreamOf(Position, mesh.Vertices(), count), StreamOf(Normal, mesh.Normals(), count),
          StreamOf(Color, mesh.Colors(), count), StreamOf(Uv, mesh.Uv(), count), StreamOf(Uv2, mesh.Uv2(), count)};
}

/// `from` may be `to` itself.
template <class T>
void Assign(std::vector<T>& to, std::span<const T> from) {
  // `assign` must not read from the vector it fills. A span that starts at the vector's own data
  // can differ only in length, so cutting is enough: 7 of its own indices passed to `SetTriangles`
  // leave 6.
  if (from.data() == to.data()) {
    to.resize(from.size());
  } else {
    to.assign(from.begin(), from.end());
  }
}

/// Appends one part's values behind those of `before` vertices, filling in for the earlier parts that had none.
template <class T>
void AppendStream(std::vector<T>& to, size_t before, const std::vector<T>& from, size_t count, T absent) {
  // `to` holds either nothing or exactly `before` values. If 4 vertices without colours are
  // followed by 3 with them, it first grows to 4 white ones and then to 7. In the opposite case
  // the second branch adds the 3 white ones.
  if (from.size() >= count) {
    to.resize(before, absent);
    to.insert(to.end(), from.data(), from.data() + count);
  } else if (!to.empty()) {
    to.resize(before + count, absent);
  }
}

/// Content and scripts both give a whole list, which scripts read back as a copy.
template <class T, const std::vector<T>& (Mesh::*kGet)() const, void (Mesh::*kSet)(std::span<const T>)>
void DescribeList(Type<Mesh>& type, std::string_view name) {
  ContentField(type, name, [](Mesh& self, const Reader& value) { (self.*kSet)(ReadValue<std::vector<T>>(value)); });
  type.Property(name, kGet, [](Mesh& self, const std::vector<T>& values) { (self.*kSet)(values); });
}

}  // namespace

uint32_t Mesh::NextSortId() {
  static uint32_t last = 0;
  return ++last;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  Assign(m_vertices, vertices);
  // Replaces bounds that were set by hand, so `SetBounds` has to come after the vertices.
  RecalculateBounds();
  ++m_version;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  Assign(m_normals, normals);
  ++m_version;
}

void Mesh::SetColors(std::span<const Color> colors) {
  Assign(m_colors, colors);
  ++m_version;
}

void Mesh::SetUv(std::span<const Vector2> uv) {
  Assign(m_uv, uv);
  ++m_version;
}

void Mesh::SetUv2(std::span<const Vector2> uv2) {
  Assign(m_uv2, uv2);
  ++m_version;
}

void Mesh::SetTriangles(std::span<const int> triangles) {
  // Leftover indices that make no whole triangle are dropped.
  Assign(m_triangles, triangles.first(triangles.size() / 3 * 3));
  // Even an empty list leaves one sub-mesh, though an empty one; only `Clear` leaves none.
  m_subMeshEnds.assign(1, m_triangles.size());
  ++m_version;
}

void Mesh::AddSubMesh(std::span<const int> triangles) {
  m_triangles.insert(m_triangles.end(), triangles.data(), triangles.data() + triangles.size() / 3 * 3);
  m_subMeshEnds.push_back(m_triangles.size());
  ++m_version;
}

// Each entry of `m_subMeshEnds` is where one sub-mesh ends and the next starts. With ends {6, 15},
// sub-mesh 1 is the 9 indices from 6 to 14.
std::span<const int> Mesh::SubMesh(int index) const {
  const size_t end = At(m_subMeshEnds, index);
  const size_t start = index == 0 ? 0 : m_subMeshEnds[index - 1];
  return {m_triangles.data() + start, end - start};
}

void Mesh::SetSkin(std::span<const BoneWeight> weights, std::span<const Matrix4> bind_poses) {
  Assign(m_boneWeights, weights);
  Assign(m_bindPoses, bind_poses);
  ++m_version;
}

void Mesh::Clear() {
  // This call and the next raise the version, which covers the lists emptied directly below.
  SetVertices({});
  SetSkin({}, {});
  m_normals.clear();
  m_colors.clear();
  m_uv.clear();
  m_uv2.clear();
  m_triangles.clear();
  m_subMeshEnds.clear();
}

void Mesh::RecalculateBounds() { m_bounds = BoundsOf(m_vertices); }

void Mesh::RecalculateNormals() {
  // The corners are used as indices below, so a mesh with a bad one keeps the normals it has.
  if (!IsValid()) return;
  m_normals.assign(m_vertices.size(), {});
  for (size_t first = 0; first < m_triangles.size(); first += 3) {
    const std::span<const int> corners(&m_triangles[first], 3);
    const Vector3 origin = m_vertices[corners[0]];
    // Left at its full length, which is twice the triangle's area, so that large triangles weigh
    // more: legs of 2 at a right angle give 4, legs of 1 give 1.
    const Vector3 area = Cross(m_vertices[corners[1]] - origin, m_vertices[corners[2]] - origin);
    for (const int corner : corners) m_normals[corner] += area;
  }
  for (Vector3& normal : m_normals) {
    const float length = Magnitude(normal);  // That of a tiny triangle is below what `Normalized` accepts.
    // A vertex that no triangle uses, or whose triangles cancel out, has length 0 and cannot be
    // divided by it.
    normal = length > 0 ? normal / length : Vector3::Up();
  }
  ++m_version;
}

void Mesh::CombineMeshes(std::span<const CombineInstance> parts) {
  // Collected apart because this mesh may itself be one of the parts, and `Clear` would empty it
  // before it was read. It also leaves this mesh unchanged if `Append` throws.
  Mesh sum;
  for (const CombineInstance& part : parts) {
    if (part.mesh && part.mesh->IsValid()) sum.Append(*part.mesh, part.transform);
  }
  Clear();
  SetVertices(sum.m_vertices);
  SetNormals(sum.m_normals);
  SetColors(sum.m_colors);
  SetUv(sum.m_uv);
  SetUv2(sum.m_uv2);
  SetTriangles(sum.m_triangles);
}

void Mesh::Append(const Mesh& part, const Matrix4& placement) {
  const size_t before = m_vertices.size();
  const size_t count = part.m_vertices.size();
  // Indices are ints, so every vertex must have a number that fits; this also covers the cast of
  // `before` below.
  if (before + count > INT32_MAX) throw Error("the combined mesh is too large");
  for (const Vector3 vertex : part.m_vertices) m_vertices.push_back(placement.MultiplyPoint(vertex));
  AppendStream(m_normals, before, part.m_normals, count, Vector3::Up());
  AppendStream(m_colors, before, part.m_colors, count, Color::White());
  AppendStream(m_uv, before, part.m_uv, count, {});
  AppendStream(m_uv2, before, part.m_uv2, count, {});

  // Normals need the inverse transpose to stay at right angles to their surface when the scale
  // differs between axes.
  const Matrix4 normal_turn = placement.Inverse().Transposed();
  for (size_t i = before; i < m_normals.size(); ++i)
    m_normals[i] = Normalized(normal_turn.MultiplyVector(m_normals[i]));

  const bool mirrored = IsMirroring(placement);
  for (size_t first = 0; first < part.m_triangles.size(); first += 3) {
    // A mirroring matrix turns triangles inside out. Swapping the last two corners, (0, 1, 2) to
    // (0, 2, 1), makes them face outward again.
    for (const size_t corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      m_triangles.push_back(static_cast<int>(before) + part.m_triangles[first + corner]);
    }
  }
}

bool Mesh::IsValid() const {
  return std::ranges::all_of(m_triangles, [count = VertexCount()](int index) { return index >= 0 && index < count; });
}

bool Mesh::Upload() const {
  if (!IsValid()) {
    // The flag stays set, so a mesh drawn every frame does not fill the log.
    if (!std::exchange(m_reportedInvalid, true)) {
      LogErrorAfterDrawing(fmt::format("the mesh '{}' has an index outside its {} vertices",
                                       Path().empty() ? Name() : Path(), VertexCount()));
    }
    return false;
  }
  if (!m_vertexBuffer) {
    m_vertexBuffer.Create(Gl::Object::Kind::Buffer);
    m_indexBuffer.Create(Gl::Object::Kind::Buffer);
  }
  // A first upload is taken for the only one; data that changes again is marked as dynamic.
  const GLenum usage = m_uploadedVersion == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  const auto streams = StreamsOf(*this);
  GLsizeiptr size = 0;
  for (const Stream& stream : streams) size += std::ssize(stream.bytes);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Name());
  // Only reserves room for all streams; the loop below fills it piece by piece.
  glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);
  GLintptr offset = 0;
  for (const Stream& stream : streams) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, std::ssize(stream.bytes), stream.bytes.data());
    offset += std::ssize(stream.bytes);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(m_triangles))), m_triangles.data(), usage);
  m_uploadedVersion = m_version;
  return true;
}

bool Mesh::Bind() const {
  // A matching version is not enough: without a buffer there is nothing to read from.
  if ((m_uploadedVersion != m_version || !m_vertexBuffer) && !Upload()) return false;
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.Name());
  size_t offset = 0;
  for (const Stream& stream : StreamsOf(*this)) {
    if (stream.bytes.empty()) {
      Gl::OmitAttribute(stream.attribute);
    } else {
      Gl::ReadAttribute(stream.attribute, stream.components, GL_FLOAT, 0, Gl::Offset(offset));
    }
    offset += stream.bytes.size();
  }
  return true;
}

// Each axis of the box reaches along a matrix column, and the absolute values add up to the
// farthest corner. Extents (1, 2, 3) turned by 90 degrees around z become (2, 1, 3).
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
  const auto reach = [&](size_t axis, float extent) {
    const Vector4 along = matrix.columns[axis] * extent;
    return Vector3{std::abs(along.x), std::abs(along.y), std::abs(along.z)};
  };
  return {matrix.MultiplyPoint(bounds.center),
          reach(0, bounds.extents.x) + reach(1, bounds.extents.y) + reach(2, bounds.extents.z)};
}

Bounds BoundsOf(std::span<const Vector3> points) {
  if (points.empty()) return {};
  // Starting from a point and not from zero keeps the origin out of a box that does not reach it.
  Vector3 low = points.front();
  Vector3 high = low;
  for (const Vector3 point : points) {
    low = Min(low, point);
    high = Max(high, point);
  }
  return Bounds::FromMinMax(low, high);
}

// The sign of the determinant of the upper 3x3 part. A scale of (-1, 1, 1) gives -1 and mirrors;
// (-1, -1, 1) gives 1 and does not.
bool IsMirroring(const Matrix4& matrix) {
  return Dot(Cross(matrix.columns[0].XYZ(), matrix.columns[1].XYZ()), matrix.columns[2].XYZ()) < 0;
}

void Mesh::OnLoaded() {
  if (m_normals.empty()) RecalculateNormals();
}

void Mesh::Describe(Type<Mesh>& type) {
  DescribeList<Vector3, &Mesh::Vertices, &Mesh::SetVertices>(type, "vertices");
  DescribeList<Vector3, &Mesh::Normals, &Mesh::SetNormals>(type, "normals");
  DescribeList<Color, &Mesh::Colors, &Mesh::SetColors>(type, "colors");
  DescribeList<Vector2, &Mesh::Uv, &Mesh::SetUv>(type, "uv");
  DescribeList<Vector2, &Mesh::Uv2, &Mesh::SetUv2>(type, "uv2");
  DescribeList<int, &Mesh::Triangles, &Mesh::SetTriangles>(type, "triangles");
  ContentField(type, "primitive", [](Mesh& self, const Reader& value) {
    const CombineInstance shape{PrimitiveMesh(ReadValue<PrimitiveType>(value)), {}};
    // Copies the shape's data, so later changes to this mesh leave the primitive alone. Lists that
    // were read before it are replaced.
    self.CombineMeshes({&shape, 1});
  });
  type.Property("vertexCount", &Mesh::VertexCount)
      .Property("subMeshCount", &Mesh::SubMeshCount)
      .Property("bounds", &Mesh::GetBounds, &Mesh::SetBounds)
      .Method("Clear", &Mesh::Clear)
      .Method("RecalculateBounds", &Mesh::RecalculateBounds)
      .Method("RecalculateNormals", &Mesh::RecalculateNormals)
      .Static("Primitive", &PrimitiveMesh);
}

}  // namespace Engine
