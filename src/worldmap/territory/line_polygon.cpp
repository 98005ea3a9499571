/*
 * Builds a ribbon mesh from a list of ground points. CreateMesh goes through Fill, which takes
 * vertices and uvs from CreateLineVerticies and indices from CreateTriangles. The ends are cut
 * square; at inner points the edges of the two adjoining segments are intersected, so the ribbon
 * keeps its width round a corner. All steps rely on one layout: point i owns vertex 2i on the line
 * and 2i + 1 on the far edge.
 */
#include "worldmap/territory/line_polygon.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/mesh.h"

namespace WorldMap {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Points = LinePolygon::Points;

constexpr float kSolidU = 0.1f;
constexpr float kParallel = 1e-4f;  // Below this sine of a turn, the joint would be rounding noise.
// Keeps the vertex indices, about two per point, well inside int.
constexpr int kMostPoints = 1 << 20;

// The heading of a segment. Two equal points give atan2(0, 0) = 0, so such a segment counts as
// heading along +x.
struct Segment {
  Segment(Vector2 from, Vector2 to) {
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    sine = std::sin(angle);
    cosine = std::cos(angle);
  }

  float sine;
  float cosine;
};

// Needs at least two points. The length starts at the first point's own coordinate, so separate
// lines on one axis share a pattern: with a step of 4, a line from x = 10 starts at length 2 and u
// = 0.5, and x = 18 gets 2.5, the same phase. The axis is picked by the first segment.
void FillUvs(const Points& points, float uvStep, Points& uvs) {
  const bool startsVertically = points[0].x == points[1].x;
  const float start = startsVertically ? points[0].y : points[0].x;
  float length = Engine::Mathf::Repeat(start, uvStep);
  for (size_t i = 0; i < points.size(); ++i) {
    // Lengths add up per axis, so a diagonal step of 3 by 4 counts as 7, not 5.
    if (i > 0) length += std::abs(points[i].x - points[i - 1].x) + std::abs(points[i].y - points[i - 1].y);
    // With a step of 0 the length is not used, and every vertex gets the same u.
    const float u = uvStep > 0 ? length / uvStep : kSolidU;
    uvs[2 * i] = {u, 0};
    uvs[2 * i + 1] = {u, 1};
  }
}

void Fill(Engine::Mesh& mesh, const Points& points, float width, float uvStep) {
  mesh.Clear();
  // The mesh is already cleared here, so a line that is too short leaves it empty instead of
  // showing its former shape.
  if (points.size() < 2) return;
  Points uvs(2 * points.size());
  mesh.SetVertices(LinePolygon::CreateLineVerticies(points, width, uvStep, uvs));
  mesh.SetTriangles(LinePolygon::CreateTriangles(static_cast<int>(points.size())));
  mesh.SetUv(uvs);
  mesh.RecalculateBounds();
  mesh.RecalculateNormals();
}

}  // namespace

void LinePolygon::Describe(Engine::Type<LinePolygon>& type) {
  using Engine::Pick;
  type.Static("CreateMesh", Pick<const Points&, float, float>(&CreateMesh))
      .Static("CreateMesh", Pick<Engine::Mesh&, const Points&, float, Engine::Color, float>(&CreateMesh))
      .Static("CreateLineVerticies",
              [](const Points& points, float width, float uvStep, Engine::SharedList<Vector2>& uvs) {
                // The script's own list is filled in place; it is not resized, so it must come
                // with two entries per point.
                return CreateLineVerticies(points, width, uvStep, Engine::Require(uvs, "the list of uvs"));
              })
      .Static("CreateTriangles", &CreateTriangles)
      .Static("ConvertVector2ToVector3", &ConvertVector2ToVector3)
      .Static("CalculateUpDownPoints", &CalculateUpDownPoints)
      .Static("CalculateMidiumPoint", &CalculateMidiumPoint);
}

std::shared_ptr<Engine::Mesh> LinePolygon::CreateMesh(const Points& points, float width, float uvStep) {
  auto mesh = std::make_shared<Engine::Mesh>();
  Fill(*mesh, points, width, uvStep);
  return mesh;
}

void LinePolygon::CreateMesh(Engine::Mesh& mesh, const Points& points, float width, Engine::Color c, float uvStep) {
  Fill(mesh, points, width, uvStep);
  // Comes after Fill because there must be one colour per vertex; an empty mesh gets an empty
  // list.
  mesh.SetColors(std::vector(mesh.Vertices().size(), c));
}

std::vector<Vector3> LinePolygon::CreateLineVerticies(const Points& points, float width, float uvStep, Points& uvs) {
  const size_t count = points.size();
  if (count < 2) return {};
  if (uvs.size() < 2 * count) throw Engine::Error("{} points need {} uvs, not {}", count, 2 * count, uvs.size());

  std::vector<Vector3> vertices(2 * count);
  Segment in(points[0], points[1]);
  CalculateUpDownPoints(points[0], in.sine, in.cosine, width, &vertices[0], &vertices[1]);
  for (size_t i = 1; i + 1 < count; ++i) {
    // About the joint itself, where floats are finer than at the map's coordinates.
    const Segment out(points[i], points[i + 1]);
    Vector3 before[2];
    Vector3 after[2];
    // The joint is the origin here, so the incoming segment starts at the previous point relative
    // to it. Adding points[i] below moves the result back into the world.
    CalculateUpDownPoints(points[i - 1] - points[i], in.sine, in.cosine, width, &before[0], &before[1]);
    CalculateUpDownPoints({}, out.sine, out.cosine, width, &after[0], &after[1]);
    CalculateMidiumPoint(before[0], before[1], after[0], after[1], in.sine, in.cosine, out.sine, out.cosine,
                         &vertices[2 * i], &vertices[2 * i + 1]);
    vertices[2 * i] += OnGround(points[i]);
    vertices[2 * i + 1] += OnGround(points[i]);
    in = out;
  }
  // With just two points the loop above does not run, and `in` is still the first segment.
  CalculateUpDownPoints(points.back(), in.sine, in.cosine, width, &vertices[2 * count - 2], &vertices[2 * count - 1]);

  FillUvs(points, uvStep, uvs);
  return vertices;
}

std::vector<int> LinePolygon::CreateTriangles(int point_count) {
  if (point_count > kMostPoints) throw Engine::Error("a line of {} points is too long", point_count);
  std::vector<int> indices;
  // Each step joins the vertex pairs of two neighbouring points with two triangles of the same
  // winding. Three points give 0 1 2, 2 1 3, 2 3 4, 4 3 5; a count below two gives none.
  for (int point = 1; point < point_count; ++point) {
    const int first = 2 * (point - 1);
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
  return indices;
}

std::vector<Vector3> LinePolygon::ConvertVector2ToVector3(const Points& points) {
  std::vector<Vector3> converted(points.size());
  std::ranges::transform(points, converted.begin(), [](Vector2 point) { return OnGround(point); });
  return converted;
}

// The unit vector to the left of the heading is (-sin, cos). A line along +x with width 1 has its
// far edge at z + 2.
void LinePolygon::CalculateUpDownPoints(Vector2 p, float sin_theta, float cos_theta, float width, Vector3* p1,
                                        Vector3* p2) {
  *p1 = OnGround(p);
  *p2 = OnGround(p + Vector2{-sin_theta, cos_theta} * (2 * width));
}

void LinePolygon::CalculateMidiumPoint(Vector3 p1_updown_0, Vector3 p1_updown_1, Vector3 p2_updown_0,
                                       Vector3 p2_updown_1, float sin_theta1, float cos_theta1, float sin_theta2,
                                       float cos_theta2, Vector3* p1, Vector3* p2) {
  // The sine of the angle from the first heading to the second; it is also the divisor in the
  // intersection, hence the parallel case.
  const float turn = cos_theta1 * sin_theta2 - sin_theta1 * cos_theta2;
  const auto meet = [&](Vector3 a, Vector3 b) {
    if (std::abs(turn) < kParallel) return (a + b) / 2;
    // x * sin - z * cos is constant along an edge, which gives one equation per edge. Turning from
    // +x to +z at the origin with width 1 gives -2 for both far edges, and they meet at (-2, 2).
    const float first = a.x * sin_theta1 - a.z * cos_theta1;
    const float second = b.x * sin_theta2 - b.z * cos_theta2;
    return Vector3{second * cos_theta1 - first * cos_theta2, 0, second * sin_theta1 - first * sin_theta2} / turn;
  };
  *p1 = meet(p1_updown_0, p2_updown_0);
  *p2 = meet(p1_updown_1, p2_updown_1);
}

}  // namespace WorldMap
