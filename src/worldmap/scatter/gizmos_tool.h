// An authoring aid: scatters trees over a band of ground triangles, at a density that drifts along the band.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/behaviour.h"
#include "worldmap/scatter/tree_box.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

namespace WorldMap {

class GizmosTool : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<GizmosTool>& type);

  using Points = std::vector<Engine::Vector3>;

  /// Makes a triangle of every three points, and joins them into a ring. Throws when points are left over.
  void SetData(const Points& points);
  /// A random walk that starts from `seed`, or for 0 from anywhere.
  void SetDensity(float seed);
  /// No two trees of triangles up to two apart come closer than `radius`.
  void SetTrees(int perSquareUnit, float radius);
  Points GetTreesPoint() const;

  /// The edges count as inside.
  static bool PointinTriangle(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 point);
  static bool ValidLocation(const TreeBox& triangle, Engine::Vector3 point, float radius);
  static bool CheckNearbyAutoTreeBox(const TreeBox& triangle, Engine::Vector3 point, float radius);

  void AddTreePoints(const Points& points) { m_treePoints.insert(m_treePoints.end(), points.begin(), points.end()); }
  void ClearTreePoints() { m_treePoints.clear(); }
  void AddTreeRect(const std::vector<Engine::Rect>& rects) {
    m_treeRects.insert(m_treeRects.end(), rects.begin(), rects.end());
  }
  void ClearRectPoints() { m_treeRects.clear(); }

  std::vector<TreeBox> m_autoTreeBoxes;
  Points m_treePoints;
  std::vector<Engine::Rect> m_treeRects;
  float m_initDensity = 1;
  int m_treeVolumePerSquareMeter = 4;
  float m_prohibitRadius = 5;

  // For the tool that plants the trees.
  std::shared_ptr<Engine::Material> m_treeMaterial;
  std::vector<std::shared_ptr<Engine::Sprite>> m_treeSprites;
  float m_treeMaxScale = 2;
  float m_treeMinScale = 0.5f;

  // What an editor is to show of the band.
  bool DrawTriangle = false;
  bool DrawRect = false;
  bool DrawTreeLine = false;
  bool DrawRealTree = false;
  bool DrawIndexLabel = false;

 private:
  void Scatter(TreeBox& triangle) const;
};

}  // namespace WorldMap
