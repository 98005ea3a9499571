/*
 * Derives a triangle's bounding rectangle once, on construction, and later its tree budgets from
 * the areas and the density.
 */
#include "worldmap/scatter/tree_box.h"

#include <algorithm>
#include <cmath>

namespace WorldMap {

using Engine::Vector3;
using Engine::Mathf::ToInt;

// The width, height and corners are computed from m_x and m_y, so those must stay declared before
// them.
TreeBox::TreeBox(Vector3 a, Vector3 b, Vector3 c)
    : m_pointA(a),
      m_pointB(b),
      m_pointC(c),
      m_x(std::min({a.x, b.x, c.x})),
      m_y(std::min({a.z, b.z, c.z})),
      m_width(std::max({a.x, b.x, c.x}) - m_x),
      m_height(std::max({a.z, b.z, c.z}) - m_y),
      m_rectPoints{
          {{m_x, 0, m_y}, {m_x + m_width, 0, m_y}, {m_x + m_width, 0, m_y + m_height}, {m_x, 0, m_y + m_height}}} {}

float TreeBox::TriangleArea() const {
  const float ab = LengthOfLineAB();
  const float bc = LengthOfLineBC();
  const float ac = LengthOfLineAC();
  const float s = (ab + bc + ac) / 2;
  // Heron's formula: sides 3, 4 and 5 give s = 6 and an area of 6. Rounding can push the product
  // below zero for a nearly flat triangle, hence the floor before the root.
  return std::sqrt(std::max(s * (s - ab) * (s - bc) * (s - ac), 0.0f));
}

void TreeBox::SetTreeBudget(int treesPerSquareUnit) {
  // A 10 by 10 rectangle at density 0.5 and 4 trees a unit gets 200; a triangle covering half of
  // it gets 100.
  m_treeCountInRect = ToInt(RectArea() * m_density * static_cast<float>(treesPerSquareUnit));
  m_treeCountInTriangle = ToInt(TriangleArea() * static_cast<float>(m_treeCountInRect) / RectArea());
}

bool TreeBox::HaveTreePoint(Vector3 point) const {
  return std::ranges::find(m_treePoints, point) != m_treePoints.end();
}

bool TreeBox::AddTreePoint(Vector3 point) {
  if (HaveTreePoint(point)) return false;
  m_treePoints.push_back(point);
  return true;
}

void TreeBox::Link(int index, const TreeBox* previous, const TreeBox* next) {
  m_index = index;
  m_previous = previous;
  m_next = next;
}

}  // namespace WorldMap
