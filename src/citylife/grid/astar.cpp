/*
 * Searches a grid of cell codes for a path and returns only its corner points. Nodes live in a
 * reusable pool and refer to each other by index; `successors` offers the free neighbours,
 * `TakeBest` picks the next node, and `BuildResult` follows the parents back. The grid, its size
 * and the marks in `list` are members shared by these steps, so one object can run only one search
 * at a time.
 */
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

// The row comes first: a cell is at `grid[y][x]`.
int CodeAt(const Astar::Cells& grid, Cell cell) { return Engine::At(Engine::At(grid, cell.y), cell.x); }

}  // namespace

const Astar::Path& Astar::GetPath(const Cells& grid, Cell start, Cell end, std::string_view mode) {
  // Each call refills the same result, so a caller who wants to keep a path must copy its points
  // before the next search.
  result->clear();
  CodeAt(grid, start);  // only its place matters: a search may start in a blocked cell
  if (CodeAt(grid, end) == kBlocked) return result;

  m_grid = &grid;
  find = DiagonalsOf(mode);
  m_row = static_cast<int>(grid.size());
  // The width of the first row stands for all rows, so the grid must be rectangular.
  m_col = static_cast<int>(grid.front().size());
  if (m_getObjCount != 0) ResetPool();  // after a search that failed half way
  list.assign(static_cast<size_t>(m_row) * m_col, false);
  const int endKey = end.x + end.y * m_col;

  m_open.clear();
  m_open.push_back(TakeNode(start));  // whose cell is not marked as reached, so it may be reached again
  while (!m_open.empty()) {
    const int node = TakeBest();
    // `h` holds the cell's key, not an estimate: with 10 columns, cell (3, 2) has key 23.
    if (m_objPool[node].h == endKey) {
      BuildResult(node);
      break;
    }
    successors(node);
    for (const int next : m_tmpResult) {
      if (next == kNone) continue;
      // The reference stays valid because `successors` has already taken all nodes; the pool does
      // not grow inside this loop.
      Grid& reached = m_objPool[next];
      reached.p = node;
      reached.g = m_objPool[node].g + diagonal(reached.cell, m_objPool[node].cell);
      reached.f = reached.g + diagonal(reached.cell, end);
      m_open.push_back(next);
      // A cell is marked as soon as it is reached, so the first node to reach it keeps it.
      list[reached.h] = true;
    }
  }
  ResetPool();
  return result;
}

Astar::Diagonals Astar::DiagonalsOf(std::string_view mode) {
  // "Euclidean" differs from "Diagonal" in name only, and an unknown mode means straight steps.
  if (mode == "Diagonal" || mode == "Euclidean") return Diagonals::BetweenFreeCells;
  return mode == "DiagonalFree" || mode == "EuclideanFree" ? Diagonals::Free : Diagonals::None;
}

// The larger of the two offsets: from (2, 3) to (5, 4) it is 3. A diagonal step therefore costs 1,
// like a straight one.
int Astar::diagonal(Cell a, Cell b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

void Astar::ResetPool() {
  m_objPoolUnused.clear();
  for (int node = 0; node < std::ssize(m_objPool); ++node) {
    // Nodes are blanked but kept, so later searches reuse the memory. Indices from before are
    // meaningless afterwards, so the path must have been built by then.
    m_objPool[node] = {.p = kNone, .cell = {}, .g = 0, .f = 0, .h = 0};
    m_objPoolUnused.push_back(node);
  }
  m_getObjCount = 0;
}

int Astar::GetGrid(Cell cell) { return list[cell.x + cell.y * m_col] ? kNone : TakeNode(cell); }

int Astar::TakeNode(Cell cell) {
  int node = static_cast<int>(m_objPool.size());
  if (m_objPoolUnused.empty()) {
    m_objPool.emplace_back();
  } else {
    node = m_objPoolUnused.back();
    m_objPoolUnused.pop_back();
  }
  m_objPool[node] = {.p = kNone, .cell = cell, .g = 0, .f = 0, .h = cell.x + cell.y * m_col};
  ++m_getObjCount;
  return node;
}

int Astar::TakeBest() {
  // Needs a non-empty list, which the caller's loop ensures. Among equal estimates the node added
  // first wins.
  auto best = std::ranges::min_element(m_open, {}, [&](int node) { return m_objPool[node].f; });
  if (m_objPool[*best].f >= m_row * m_col) best = m_open.begin();  // estimates that large all count alike
  const int node = *best;
  m_open.erase(best);
  return node;
}

void Astar::successors(int node) {
  m_tmpResult.fill(kNone);
  int slot = 0;
  // `slot` is passed on by reference, so diagonal neighbours continue after the straight ones,
  // eight at most.
  for (const Cell step : {kNorth, kEast, kSouth, kWest}) Offer(Sum(m_objPool[node].cell, step), slot);
  if (find == Diagonals::BetweenFreeCells) diagonalSuccessors(node, slot);
  if (find == Diagonals::Free) diagonalSuccessorsFree(node, slot);
}

void Astar::diagonalSuccessors(int node, int& slot) {
  const Cell cell = m_objPool[node].cell;
  for (const Cell vertical : {kNorth, kSouth}) {
    for (const Cell sideways : {kEast, kWest}) {
      // Both cells beside the diagonal must be free, so a path does not cut corners: going from
      // (2, 2) to (3, 1) needs (2, 1) and (3, 2).
      if (IsFree(Sum(cell, vertical)) && IsFree(Sum(cell, sideways))) Offer(Sum(Sum(cell, vertical), sideways), slot);
    }
  }
}

void Astar::diagonalSuccessorsFree(int node, int& slot) {
  const Cell cell = m_objPool[node].cell;
  for (const Cell sideways : {kEast, kWest}) {
    // Only the diagonal cell itself has to be free here.
    for (const Cell vertical : {kNorth, kSouth}) Offer(Sum(Sum(cell, vertical), sideways), slot);
  }
}

bool Astar::IsFree(Cell cell) const {
  // The bounds are tested before the grid is read. Only code 0 can be walked on.
  return cell.x >= 0 && cell.x < m_col && cell.y >= 0 && cell.y < m_row && CodeAt(*m_grid, cell) == 0;
}

void Astar::Offer(Cell cell, int& slot) {
  // The slot advances even when `GetGrid` returns `kNone` for a cell already reached, so the
  // caller must skip such gaps rather than stop at one.
  if (IsFree(cell)) m_tmpResult.at(slot++) = GetGrid(cell);
}

void Astar::BuildResult(int last) {
  Engine::Vector2 heading;
  const Grid* node = &m_objPool[last];
  for (; node->p != kNone; node = &m_objPool[node->p]) {
    const Engine::Vector2 step = ToPoint(node->cell) - ToPoint(m_objPool[node->p].cell);
    // Keeps a cell only where the direction changes: (0, 0), (1, 0), (2, 0), (2, 1) becomes (0,
    // 0), (2, 0), (2, 1). The end is kept because `heading` starts at zero, which no step equals.
    if (step != heading) result->push_back(ToPoint(node->cell));
    heading = step;
  }
  // The start has no parent and is added here, so a search whose start is its end gives one point.
  result->push_back(ToPoint(node->cell));
  std::ranges::reverse(*result);
}

}  // namespace Client
