/*
 * Builds the plain shapes in code. `PrimitiveMesh` has a `Builder` collect vertices and triangles,
 * either from flat faces or from an outline turned about the y axis, and then copies them into a
 * new mesh. `CreatePrimitive` wraps such a mesh in an object that can draw it. All quads list
 * their corners in one order, bottom left, top left, top right, bottom right as seen from outside,
 * and front faces depend on it.
 */
#include "engine/render/primitives.h"

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// In the order of `PrimitiveType`, whose value is the index here.
constexpr const char* kNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
constexpr float kRadius = 0.5f;
constexpr float kPlaneSide = 10;
constexpr int kSegments = 24;
constexpr int kRingsPerQuarter = 6;

/// A point of an outline that is turned about the y axis: x is the distance from the axis.
struct OutlinePoint {
  Vector2 position;
  Vector2 normal;
};

class Builder {
 public:
  /// Seen from the front, `right` and `up` lead from its centre to its edges.
  void AddFace(Vector3 center, Vector3 right, Vector3 up) {
    const int first = static_cast<int>(m_vertices.size());
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
      // Maps uv from 0..1 to -1..1, so uv (0, 1) lands on center - right + up. The order of the
      // cross product decides the side that is lit: with up = +y and right = +x the normal is -z,
      // as the quad needs.
      AddVertex(center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), Normalized(Cross(up, right)), uv);
    }
    AddQuad(first, first + 1, first + 2, first + 3);
  }

  /// The outline runs from the bottom up.
  void AddLathe(const std::vector<OutlinePoint>& outline) {
    const int rings = static_cast<int>(outline.size());
    // Runs one step past the last segment, giving 25 columns for 24 segments. The first and last
    // column coincide but have u = 0 and u = 1; sharing one would squeeze the whole texture
    // backwards into the last segment.
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float u = static_cast<float>(segment) / kSegments;
      // The negative angle makes the columns advance to the right as seen from outside, which the
      // corner order of the quads relies on.
      const Vector3 outward = Quaternion::Euler(0, -360 * u, 0) * Vector3::Forward();
      const auto turned = [&](Vector2 point) { return outward * point.x + Vector3::Up() * point.y; };
      for (int ring = 0; ring < rings; ++ring) {
        const OutlinePoint& point = outline[ring];
        // v follows height, not distance along the outline. On the capsule, which spans y from -1
        // to 1, the lower half sphere ends at y = -0.5 with v = 0.25; the flat ends of the
        // cylinder have a single v each.
        const float v = Mathf::InverseLerp(outline.front().position.y, outline.back().position.y, point.position.y);
        const int index = AddVertex(turned(point.position), turned(point.normal), {u, v});
        // Each column adds `rings` vertices, so `index - rings` is the same ring one column back.
        // With the sphere's 14 rings, segment 1 and ring 1 give index 15 and the quad 0, 1, 15,
        // 14.
        if (segment > 0 && ring > 0) AddQuad(index - rings - 1, index - rings, index, index - 1);
      }
    }
  }

  std::shared_ptr<Mesh> Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(m_vertices);
    mesh->SetNormals(m_normals);
    mesh->SetUv(m_uv);
    mesh->SetTriangles(m_triangles);
    return mesh;
  }

 private:
  // Grows the three arrays together, since one index addresses all of them.
  int AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    m_vertices.push_back(position);
    m_normals.push_back(normal);
    m_uv.push_back(uv);
    return static_cast<int>(m_vertices.size()) - 1;
  }

  // Splits the quad along the diagonal from a to c; both triangles keep the same winding.
  void AddQuad(int a, int b, int c, int d) { m_triangles.insert(m_triangles.end(), {a, b, c, c, d, a}); }

  std::vector<Vector3> m_vertices;
  std::vector<Vector3> m_normals;
  std::vector<Vector2> m_uv;
  std::vector<int> m_triangles;
};

/// Two half spheres whose centres lie `gap` apart.
std::vector<OutlinePoint> RoundOutline(float gap) {
  std::vector<OutlinePoint> outline;
  // The angle runs from -90 to 0 degrees and then from 0 to 90, in steps of 15. Both halves
  // include 0, so the equator occurs twice: the two rings bound the capsule's straight wall, and
  // coincide on the sphere, where the gap is 0.
  for (const int half : {-1, 0}) {
    for (int ring = 0; ring <= kRingsPerQuarter; ++ring) {
      const float angle = (static_cast<float>(half) + static_cast<float>(ring) / kRingsPerQuarter) * Mathf::kPi / 2;
      const Vector2 normal{std::cos(angle), std::sin(angle)};
      outline.push_back({normal * kRadius + Vector2{0, half < 0 ? -gap / 2 : gap / 2}, normal});
    }
  }
  return outline;
}

std::vector<OutlinePoint> CylinderOutline() {
  // Each rim is listed twice, once with the normal of the flat end and once with that of the side,
  // which keeps the edge sharp. The quads between such twins have no area.
  return {{{0, -1}, {0, -1}},     {{kRadius, -1}, {0, -1}}, {{kRadius, -1}, {1, 0}},
          {{kRadius, 1}, {1, 0}}, {{kRadius, 1}, {0, 1}},   {{0, 1}, {0, 1}}};
}

void AddCube(Builder& builder) {
  // Turns the front face to all six sides: four turns about y, then two about x for the top and
  // bottom.
  for (const Vector3 turn : {Vector3{0, 0, 0}, Vector3{0, 90, 0}, Vector3{0, 180, 0}, Vector3{0, 270, 0},
                             Vector3{90, 0, 0}, Vector3{270, 0, 0}}) {
    const auto axis = [rotation = Quaternion::Euler(turn)](Vector3 direction) {
      const Vector3 turned = rotation * direction;
      // Rotated axes come out slightly off -1, 0 and 1; rounding makes the corners of neighbouring
      // faces meet exactly.
      return Vector3{Mathf::Round(turned.x), Mathf::Round(turned.y), Mathf::Round(turned.z)} * kRadius;
    };
    builder.AddFace(axis(-Vector3::Forward()), axis(Vector3::Right()), axis(Vector3::Up()));
  }
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
  Builder builder;
  switch (type) {
    case PrimitiveType::Sphere:
      builder.AddLathe(RoundOutline(0));
      break;
    case PrimitiveType::Capsule:
      // A gap of 1 plus two radii of 0.5 gives the height of 2.
      builder.AddLathe(RoundOutline(1));
      break;
    case PrimitiveType::Cylinder:
      builder.AddLathe(CylinderOutline());
      break;
    case PrimitiveType::Cube:
      AddCube(builder);
      break;
    case PrimitiveType::Plane:
      builder.AddFace({}, Vector3::Right() * kPlaneSide / 2, Vector3::Forward() * kPlaneSide / 2);
      break;
    case PrimitiveType::Quad:
      builder.AddFace({}, Vector3::Right() * kRadius, Vector3::Up() * kRadius);
      break;
  }
  auto mesh = builder.Build();
  mesh->SetName(At(kNames, static_cast<int>(type)));
  return mesh;
}

Ref<GameObject> CreatePrimitive(PrimitiveType type) {
  // Each call builds its own mesh, so changing one object's mesh leaves other primitives alone.
  const std::shared_ptr<Mesh> mesh = PrimitiveMesh(type);
  const Ref<GameObject> object = GameObject::Create(mesh->Name());
  object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<MeshRenderer>();
  return object;
}

}  // namespace Engine
