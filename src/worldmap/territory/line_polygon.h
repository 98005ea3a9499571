// Turns a line on the ground into a flat ribbon: one edge runs along the points, the other 2 x `width` to their left.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/shared.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {
class Mesh;
}

namespace WorldMap {

/// Each point gives two vertices, that on the line first. Fewer than two points give nothing.
struct LinePolygon {
  static void Describe(Engine::Type<LinePolygon>& type);

  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;
  using Points = std::vector<Vector2>;

  /// The texture repeats every `uvStep` units, in step with the world's grid; with 0 it is sampled at one place.
  static std::shared_ptr<Engine::Mesh> CreateMesh(const Points& points, float width, float uvStep);
  static void CreateMesh(Engine::Mesh& mesh, const Points& points, float width, Engine::Color c, float uvStep);

  /// Throws when `uvs` has no room for two a point.
  static std::vector<Vector3> CreateLineVerticies(const Points& points, float width, float uvStep, Points& uvs);
  static std::vector<int> CreateTriangles(int point_count);
  static std::vector<Vector3> ConvertVector2ToVector3(const Points& points);

  /// Both edges at `p`, for a line that heads along the angle.
  static void CalculateUpDownPoints(Vector2 p, float sin_theta, float cos_theta, float width, Vector3* p1, Vector3* p2);
  /// Where the edges of two segments meet, however far out that is. For parallel ones: halfway between their starts.
  static void CalculateMidiumPoint(Vector3 p1_updown_0, Vector3 p1_updown_1, Vector3 p2_updown_0, Vector3 p2_updown_1,
                                   float sin_theta1, float cos_theta1, float sin_theta2, float cos_theta2, Vector3* p1,
                                   Vector3* p2);
};

}  // namespace WorldMap
