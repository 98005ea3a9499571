// One ground triangle of the tree scatter tool, with the trees placed in it.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace WorldMap {

class TreeBox {
 public:
  TreeBox(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c);

  Engine::Vector3 PointA() const { return m_pointA; }
  Engine::Vector3 PointB() const { return m_pointB; }
  Engine::Vector3 PointC() const { return m_pointC; }
  Engine::Vector3 Center() const { return (m_pointA + m_pointB + m_pointC) / 3; }
  float LengthOfLineAB() const { return Distance(m_pointA, m_pointB); }
  float LengthOfLineBC() const { return Distance(m_pointB, m_pointC); }
  float LengthOfLineAC() const { return Distance(m_pointA, m_pointC); }
  float TriangleArea() const;

  /// The bounding rectangle on the ground; `Y` is its least z.
  float X() const { return m_x; }
  float Y() const { return m_y; }
  float Width() const { return m_width; }
  float Height() const { return m_height; }
  float RectArea() const { return m_width * m_height; }
  const std::array<Engine::Vector3, 4>& GetRectanglePoints() const { return m_rectPoints; }

  float Density() const { return m_density; }
  void SetDensity(float density) { m_density = density; }
  /// Sets both budgets from the density.
  void SetTreeBudget(int treesPerSquareUnit);
  int TreeCountInRect() const { return m_treeCountInRect; }
  int TreeCountInTriangle() const { return m_treeCountInTriangle; }

  bool HaveTreePoint(Engine::Vector3 point) const;
  /// False when the point is there already.
  bool AddTreePoint(Engine::Vector3 point);
  const std::vector<Engine::Vector3>& ExistentTree() const { return m_treePoints; }

  /// The neighbours belong to the same band, and are null for a triangle on its own.
  void Link(int index, const TreeBox* previous, const TreeBox* next);
  int Index() const { return m_index; }
  const TreeBox* Previous() const { return m_previous; }
  const TreeBox* Next() const { return m_next; }

 private:
  Engine::Vector3 m_pointA;
  Engine::Vector3 m_pointB;
  Engine::Vector3 m_pointC;
  float m_x;
  float m_y;
  float m_width;
  float m_height;
  std::array<Engine::Vector3, 4> m_rectPoints;
  float m_density = 0;
  int m_treeCountInRect = 0;
  int m_treeCountInTriangle = 0;
  std::vector<Engine::Vector3> m_treePoints;
  const TreeBox* m_next = nullptr;
  const TreeBox* m_previous = nullptr;
  int m_index = 0;
};

}  // namespace WorldMap
