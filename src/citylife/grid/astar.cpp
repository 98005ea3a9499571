#include "citylife/grid/astar.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Client {
namespace {

using Cell = Astar::Cell;

constexpr int kBlocked = 1;
constexpr Cell kNorth{0, -1};
constexpr Cell kEast{1, 0};
constexpr Cell kSouth{0, 1};
constexpr Cell kWest{-1, 0};

constexpr Cell Sum(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }

Engine::Vector2 ToPoint(Cell cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

int CodeAt(const Astar::Cells& grid, Cell cell) { return Engine::At(Engine::At(grid, cell.y), cell.x); }

}  // namespace

const Astar::Path& Astar::GetPath(const Cells& grid, Cell start, Cell end, std::string_view mode) {
  result->clear();
  CodeAt(grid, start);  // only its place matters: a search may start in a blocked cell
  if (CodeAt(grid, end) == kBlocked) return result;

  m_grid = &grid;
  m_end = end;
  find = DiagonalsOf(mode);
  m_row = static_cast<int>(grid.size());
  m_col = static_cast<int>(grid.front().size());
  ResetPool();
  m_objPool.push_back({.p = -1, .cell = start, .g = 0, .f = 0});
  m_open.push_back(0);

  while (!m_open.empty()) {
    const int node = TakeBest();
    if (diagonal(m_objPool[node].cell, end) == 0) {
      BuildResult(node);
      break;
    }
    successors(node);
  }
  return result;
}

Astar::Diagonals Astar::DiagonalsOf(std::string_view mode) {
  if (mode == "Diagonal" || mode == "Euclidean") return Diagonals::BetweenFreeCells;
  return mode == "DiagonalFree" || mode == "EuclideanFree" ? Diagonals::Free : Diagonals::None;
}

int Astar::diagonal(Cell a, Cell b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

void Astar::ResetPool() {
  m_objPool.clear();
  m_open.clear();
  list.assign(static_cast<size_t>(m_row) * m_col, false);
}

int Astar::TakeBest() {
  auto best = std::ranges::min_element(m_open, {}, [&](int node) { return m_objPool[node].f; });
  if (m_objPool[*best].f >= m_row * m_col) best = m_open.begin();  // estimates that large all count alike
  const int node = *best;
  m_open.erase(best);
  return node;
}

void Astar::successors(int node) {
  for (const Cell step : {kNorth, kEast, kSouth, kWest}) GetGrid(node, step);
  if (find == Diagonals::BetweenFreeCells) diagonalSuccessors(node);
  if (find == Diagonals::Free) diagonalSuccessorsFree(node);
}

void Astar::diagonalSuccessors(int node) {
  for (const Cell vertical : {kNorth, kSouth}) {
    for (const Cell sideways : {kEast, kWest}) {
      if (IsFree(node, vertical) && IsFree(node, sideways)) GetGrid(node, Sum(vertical, sideways));
    }
  }
}

void Astar::diagonalSuccessorsFree(int node) {
  for (const Cell sideways : {kEast, kWest}) {
    for (const Cell vertical : {kNorth, kSouth}) GetGrid(node, Sum(vertical, sideways));
  }
}

bool Astar::IsFree(int node, Cell step) const {
  const Cell cell = Sum(m_objPool[node].cell, step);
  return cell.x >= 0 && cell.x < m_col && cell.y >= 0 && cell.y < m_row && CodeAt(*m_grid, cell) == 0;
}

void Astar::GetGrid(int node, Cell step) {
  if (!IsFree(node, step)) return;
  const Cell cell = Sum(m_objPool[node].cell, step);
  const int key = cell.x + cell.y * m_col;
  if (list[key]) return;
  list[key] = true;
  const int g = m_objPool[node].g + 1;
  m_open.push_back(static_cast<int>(m_objPool.size()));
  m_objPool.push_back({.p = node, .cell = cell, .g = g, .f = g + diagonal(cell, m_end)});
}

void Astar::BuildResult(int last) {
  Engine::Vector2 heading;
  const Grid* node = &m_objPool[last];
  for (; node->p >= 0; node = &m_objPool[node->p]) {
    const Engine::Vector2 step = ToPoint(node->cell) - ToPoint(m_objPool[node->p].cell);
    if (step != heading) result->push_back(ToPoint(node->cell));
    heading = step;
  }
  result->push_back(ToPoint(node->cell));
  std::ranges::reverse(*result);
}

}  // namespace Client
