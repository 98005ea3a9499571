/*
 * Builds a ring of triangles, gives them densities and fills them with random trees. The calls go
 * in the order SetData, SetDensity, SetTrees: a new triangle has density 0, and the tree budgets
 * are computed from the density. The triangles point at one another inside m_autoTreeBoxes, so
 * that vector must not grow or be reordered once it is linked.
 */
#include "worldmap/scatter/gizmos_tool.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace WorldMap {
namespace {

using Engine::Vector3;
using Engine::Random::Range;

constexpr float kDensityStep = 0.1f;

}  // namespace

void GizmosTool::Describe(Engine::Type<GizmosTool>& type) {
  type.Field("m_treeMaterial", &GizmosTool::m_treeMaterial)
      .Field("m_treeSprites", &GizmosTool::m_treeSprites)
      .Field("m_initDensity", &GizmosTool::m_initDensity)
      .Field("m_treeVolumePerSquareMeter", &GizmosTool::m_treeVolumePerSquareMeter)
      .Field("m_prohibitRadius", &GizmosTool::m_prohibitRadius)
      .Field("m_treeMaxScale", &GizmosTool::m_treeMaxScale)
      .Field("m_treeMinScale", &GizmosTool::m_treeMinScale)
      .Field("DrawTriangle", &GizmosTool::DrawTriangle)
      .Field("DrawRect", &GizmosTool::DrawRect)
      .Field("DrawTreeLine", &GizmosTool::DrawTreeLine)
      .Field("DrawRealTree", &GizmosTool::DrawRealTree)
      .Field("DrawIndexLabel", &GizmosTool::DrawIndexLabel);
}

void GizmosTool::SetData(const Points& points) {
  // Checked before the old band is cleared, so a rejected call leaves it intact.
  if (points.size() % 3 != 0) throw Engine::Error("{} points do not make whole triangles", points.size());
  m_autoTreeBoxes.clear();
  for (size_t i = 0; i < points.size(); i += 3) m_autoTreeBoxes.emplace_back(points[i], points[i + 1], points[i + 2]);
  const size_t count = m_autoTreeBoxes.size();
  // A triangle on its own keeps its null neighbours.
  if (count < 2) return;
  for (size_t i = 0; i < count; ++i) {
    // Linked after the last insertion, because a growing vector moves its elements. Adding count
    // before subtracting keeps the unsigned index from wrapping below zero: for i = 0 of 5, the
    // previous one is 4.
    m_autoTreeBoxes[i].Link(static_cast<int>(i), &m_autoTreeBoxes[(i + count - 1) % count],
                            &m_autoTreeBoxes[(i + 1) % count]);
  }
}

void GizmosTool::SetDensity(float seed) {
  m_initDensity = seed;
  if (m_autoTreeBoxes.empty()) return;
  float density = seed == 0 ? Engine::Random::Value() : seed;
  for (TreeBox& triangle : m_autoTreeBoxes) {
    // Each triangle starts from the density of the one before, so the two differ by at most one
    // step. From 0.95 the next value lies between 0.85 and 1. The last triangle is not matched to
    // the first, although they are neighbours in the ring.
    density = Range(std::max(density - kDensityStep, 0.0f), std::min(density + kDensityStep, 1.0f));
    triangle.SetDensity(density);
  }
}

void GizmosTool::SetTrees(int perSquareUnit, float radius) {
  m_treeVolumePerSquareMeter = perSquareUnit;
  m_prohibitRadius = radius;
  for (TreeBox& triangle : m_autoTreeBoxes) {
    // Must come before Scatter, which takes both its number of tries and its target from the
    // budget.
    triangle.SetTreeBudget(perSquareUnit);
    Scatter(triangle);
  }
}

void GizmosTool::Scatter(TreeBox& triangle) const {
  // The tries are bounded, so the loop ends even when the radius leaves no room for more trees. A
  // triangle may then hold fewer than its budget.
  for (int attempt = 0; attempt < triangle.TreeCountInRect(); ++attempt) {
    const Vector3 point{Range(triangle.X(), triangle.X() + triangle.Width()), 0,
                        Range(triangle.Y(), triangle.Y() + triangle.Height())};
    // The points are drawn from the bounding rectangle, and those outside the triangle use up a
    // try.
    if (!PointinTriangle(triangle.PointA(), triangle.PointB(), triangle.PointC(), point)) continue;
    if (!CheckNearbyAutoTreeBox(triangle, point, m_prohibitRadius)) continue;
    triangle.AddTreePoint(point);
    if (std::ssize(triangle.ExistentTree()) >= triangle.TreeCountInTriangle()) return;
  }
}

// Collects what SetTrees placed, in band order. The points in m_treePoints are a separate list and
// are not included.
GizmosTool::Points GizmosTool::GetTreesPoint() const {
  Points points;
  for (const TreeBox& triangle : m_autoTreeBoxes)
    std::ranges::copy(triangle.ExistentTree(), std::back_inserter(points));
  return points;
}

// Writes the point as a + t * u + s * v and tests the two weights. With corners (0,0), (4,0) and
// (0,4) on the ground, the point (1,2) gives s = 0.5 and t = 0.25, which add up to 0.75: inside.
// The corners may run in either direction.
bool GizmosTool::PointinTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 point) {
  const Vector3 u = b - a;
  const Vector3 v = c - a;
  const Vector3 w = point - a;
  const float inverse = 1 / (Dot(u, u) * Dot(v, v) - Dot(u, v) * Dot(u, v));
  const float s = (Dot(u, u) * Dot(v, w) - Dot(u, v) * Dot(u, w)) * inverse;
  const float t = (Dot(v, v) * Dot(u, w) - Dot(u, v) * Dot(v, w)) * inverse;
  return s >= 0 && t >= 0 && s + t <= 1;
}

// A tree at exactly `radius` does not block the point, and a triangle without trees accepts any
// point.
bool GizmosTool::ValidLocation(const TreeBox& triangle, Vector3 point, float radius) {
  return std::ranges::none_of(triangle.ExistentTree(), [&](Vector3 tree) { return Distance(tree, point) < radius; });
}

bool GizmosTool::CheckNearbyAutoTreeBox(const TreeBox& triangle, Vector3 point, float radius) {
  const TreeBox* next = triangle.Next();
  const TreeBox* previous = triangle.Previous();
  // Holds the triangle itself and two on either side. In a short ring some of them are the same
  // triangle, which merely repeats a test.
  const auto nearby = {&triangle, next, next ? next->Next() : nullptr, previous,
                       previous ? previous->Previous() : nullptr};
  return std::ranges::all_of(nearby,
                             [&](const TreeBox* other) { return !other || ValidLocation(*other, point, radius); });
}

}  // namespace WorldMap
