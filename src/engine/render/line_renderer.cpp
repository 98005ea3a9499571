/*
 * Draws a row of points as a flat ribbon, one quad for each segment. Lines and trails differ only
 * in the points they supply through CollectPoints; the shared base filters them, works out the
 * bounds and writes the vertices. DistinctPoints answers a view of one scratch list shared by all
 * ribbons, so its result holds only until the next call. A trail records and drops its points in
 * LateUpdate and shortens its tail smoothly when they are collected.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr int kMaxPositions = 1 << 20;
/// A sharp corner widens the ribbon by at most this factor.
constexpr float kMitreLimit = 2;

struct RibbonScratch {
  std::vector<Vector3> points;
};

/// From the point at `index` to the ribbon's edge, for a half width of 1.
Vector3 Sideways(std::span<const Vector3> points, size_t index, Vector3 facing) {
  const auto side = [&](size_t from) { return Normalized(Cross(points[from + 1] - points[from], facing)); };
  const Vector3 before = side(index == 0 ? 0 : index - 1);
  const Vector3 after = side(std::min(index, points.size() - 2));
  const Vector3 between = Normalized(before + after);
  // At a right angle the sides (1, 0) and (0, 1) give a middle of (0.71, 0.71), and dividing by
  // the dot product 0.71 reaches (1, 1), where the edges meet. Dot products below 0.5 count as
  // 0.5, which caps the length at 2. A line that turns straight back has no middle and uses the
  // later side.
  return between == Vector3{} ? after : between / std::max(Dot(between, after), 1 / kMitreLimit);
}

float LengthOf(std::span<const Vector3> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

std::span<const Vector3> RibbonRenderer::DistinctPoints() const {
  std::vector<Vector3>& points = Lasting<RibbonScratch>().points;
  points.clear();
  CollectPoints(points);
  // Done before the duplicates are removed, so that equal points with a bad one between them
  // become neighbours and are merged.
  std::erase_if(points, [](Vector3 point) { return !IsFinite(point); });
  // Equal neighbours would make a segment with no direction. Only neighbours are compared, so a
  // line may return to an earlier point.
  points.erase(std::unique(points.begin(), points.end(), Approximately<Vector3>), points.end());
  return points;
}

Bounds RibbonRenderer::WorldBounds() const {
  Bounds bounds = BoundsOf(DistinctPoints());
  // Half the larger width, times the mitre limit: widths 1 and 3 add 3 on each side. Negative
  // widths count by their size.
  bounds.extents += Vector3::One() * std::max(std::abs(startWidth), std::abs(endWidth)) * kMitreLimit / 2;
  return bounds;
}

void RibbonRenderer::Draw(Painter& painter, const Paint& paint, int /*material_index*/) {
  const std::span<const Vector3> points = DistinctPoints();
  // Also keeps the length above zero for the division below, since neighbouring points differ.
  if (points.size() < 2) return;
  const float length = LengthOf(points);
  const std::span<Vertex> vertices = painter.Quads(paint, points.size() - 1);
  float along = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) along += Distance(points[i - 1], points[i]);
    const float t = along / length;
    // Tiled, the texture repeats once per unit of length; otherwise it is stretched once over the
    // whole ribbon.
    const float u = textureMode == LineTextureMode::Tile ? along : t;
    const Color32 color = Color32::From(Lerp(startColor, endColor, t));
    // On the ground the ribbon lies flat; otherwise it turns towards the viewer at each point.
    const Vector3 facing =
        alignment == LineAlignment::Ground ? Vector3::Up() : -painter.GetView().DirectionTo(points[i]);
    const Vector3 side = Sideways(points, i, facing) * Mathf::Lerp(startWidth, endWidth, t) / 2;
    const Vertex bottom{points[i] - side, {u, 0}, color};
    const Vertex top{points[i] + side, {u, 1}, color};
    // An inner point closes one quad and opens the next. Point 1 writes vertices 2 and 3 as top
    // and bottom, then 4 and 5 as bottom and top, so each quad runs bottom, top, top, bottom.
    if (i > 0) {
      vertices[4 * i - 2] = top;
      vertices[4 * i - 1] = bottom;
    }
    if (i + 1 < points.size()) {
      vertices[4 * i] = bottom;
      vertices[4 * i + 1] = top;
    }
  }
}

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
  type.Field("startWidth", &RibbonRenderer::startWidth, kVisibleToLua)
      .Field("endWidth", &RibbonRenderer::endWidth, kVisibleToLua)
      .Field("startColor", &RibbonRenderer::startColor, kVisibleToLua)
      .Field("endColor", &RibbonRenderer::endColor, kVisibleToLua)
      .Field("alignment", &RibbonRenderer::alignment, kVisibleToLua)
      .Field("textureMode", &RibbonRenderer::textureMode, kVisibleToLua);
}

void LineRenderer::SetPositionCount(int count) {
  // Checked before the resize, where a negative count would turn into a huge unsigned one.
  if (count < 0 || count > kMaxPositions) throw Error("a line cannot have {} points", count);
  positions.resize(count);
}

void LineRenderer::CollectPoints(std::vector<Vector3>& points) const {
  for (const Vector3 position : positions) {
    points.push_back(useWorldSpace ? position : GetTransform().TransformPoint(position));
  }
  // Repeating the first point closes the line. With a single position the repeat is merged away
  // again, and nothing is drawn.
  if (loop && !points.empty()) points.push_back(points.front());
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Field("positions", &LineRenderer::positions, kVisibleToLua)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace, kVisibleToLua)
      .Field("loop", &LineRenderer::loop, kVisibleToLua)
      .Property(
          "positionCount", [](const LineRenderer& self) { return self.positions.size(); },
          &LineRenderer::SetPositionCount)
      .Method("GetPosition", [](const LineRenderer& self, int index) { return At(self.positions, index); })
      .Method("SetPosition", [](LineRenderer& self, int index, Vector3 point) { At(self.positions, index) = point; });
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Now();
  // Written as a negation so that a time that is not a number expires every point.
  const auto expired = [&](const Point& point) { return !(now - point.born < time); };
  // One expired point stays, as the place from which the tail is shortening.
  const auto first_alive = std::ranges::find_if_not(m_points, expired);
  if (first_alive == m_points.end()) {
    Clear();
  } else if (first_alive != m_points.begin()) {
    // With time 5 at 10, points born at 1, 3, 6 and 8 lose only the first: 3 has expired too but
    // stays as the tail's anchor.
    m_points.erase(m_points.begin(), first_alive - 1);
  }

  const Vector3 position = GetTransform().Position();
  if (!emitting || !IsFinite(position)) return;
  // The comparison is strict and the minimum never below zero, so an object at rest adds no
  // points.
  if (m_points.empty() || Distance(position, m_points.back().position) > std::max(minVertexDistance, 0.0f)) {
    m_points.push_back({position, now});
  }
}

void TrailRenderer::OnDisable() {
  // Otherwise a trail enabled again elsewhere would be joined to its old place.
  Clear();
  RibbonRenderer::OnDisable();
}

void TrailRenderer::CollectPoints(std::vector<Vector3>& points) const {
  if (m_points.empty()) return;
  // Points go from newest to oldest, so the start width and colour belong to the moving end, which
  // follows the object between recorded points.
  if (emitting) points.push_back(GetTransform().Position());
  for (auto point = m_points.rbegin(); point != m_points.rend(); ++point) points.push_back(point->position);
  if (m_points.size() < 2) return;
  const Point& oldest = m_points[0];
  const Point& next = m_points[1];
  // How far the tail has moved from the oldest point to the next. Births at 3 and 6 with time 5 at
  // 10 give (10 - 5 - 3) / 3, two thirds of the way. Zero or less means the oldest is still alive,
  // and the cap at 1 stops the tail at the next point.
  const double gone = (Time::Now() - time - oldest.born) / (next.born - oldest.born);
  if (gone > 0) points.back() = Lerp(oldest.position, next.position, static_cast<float>(std::min(gone, 1.0)));
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time, kVisibleToLua)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance, kVisibleToLua)
      .Field("emitting", &TrailRenderer::emitting, kVisibleToLua)
      .Property("positionCount", &TrailRenderer::PositionCount)
      .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace Engine
