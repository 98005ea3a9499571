// Path search on a grid of cells in which 0 is walkable.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Client {

/// All eight steps cost 1, and a cell keeps the route by which it was first reached, so a path may be longer than the
/// shortest. Once it has seen its largest search, it allocates nothing.
class Astar {
 public:
  using Cells = std::vector<std::vector<int>>;  // by row, then column
  using Path = std::shared_ptr<std::vector<Engine::Vector2>>;

  struct Cell {
    int x = 0;  // column
    int y = 0;  // row
  };

  /// The start, each turning point and the end; empty when there is no way. A cell off the grid throws.
  ///
  /// With "Diagonal" or "Euclidean" a diagonal step needs both cells beside it free; with "DiagonalFree" or
  /// "EuclideanFree" it may cut corners; any other mode takes straight steps only.
  const Path& GetPath(const Cells& grid, Cell start, Cell end, std::string_view mode = "Diagonal");

  /// The one list that every search refills.
  const Path result = std::make_shared<std::vector<Engine::Vector2>>();

 private:
  enum class Diagonals { None, BetweenFreeCells, Free };

  struct Grid {
    int p;  // the predecessor's place in the pool, or kNone
    Cell cell;
    int g;  // steps from the start
    int f;  // those, and the estimate to the end
    int h;  // the cell's key, x + y * columns
  };
  static constexpr int kNone = -1;

  static Diagonals DiagonalsOf(std::string_view mode);
  static int diagonal(Cell a, Cell b);

  /// Hands every node back, as it was made.
  void ResetPool();
  /// A node for a cell that this search has not reached yet, or kNone.
  int GetGrid(Cell cell);
  int TakeNode(Cell cell);
  /// Removes the first open node of the lowest estimate.
  int TakeBest();
  /// Fills `m_tmpResult` with the nodes one step from `node`.
  void successors(int node);
  void diagonalSuccessors(int node, int& slot);
  void diagonalSuccessorsFree(int node, int& slot);
  bool IsFree(Cell cell) const;
  /// Takes a slot for a free cell, which stays empty if the cell has been reached already.
  void Offer(Cell cell, int& slot);
  void BuildResult(int last);

  // Of the search in hand.
  const Cells* m_grid = nullptr;
  Diagonals find = Diagonals::None;
  int m_row = 0;
  int m_col = 0;

  std::vector<Grid> m_objPool;       // every node made; it only grows
  std::vector<int> m_objPoolUnused;  // places in the pool free for reuse, taken from the end
  int m_getObjCount = 0;             // nodes handed out in the search in hand
  std::array<int, 8> m_tmpResult{};  // the neighbours of one cell, or kNone
  std::vector<int> m_open;           // in the order of arrival, which settles ties
  std::vector<bool> list;            // by key: whether the cell has been reached
};

}  // namespace Client
