// The city's walking grid, and the conversions between its cells and the world.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "citylife/grid/astar.h"
#include "engine/scene/behaviour.h"

namespace CityLife {

using Points = std::vector<Engine::Vector2>;

/// Cells are counted from the centre of the grid, and world points are (x, z). The flag `isTrain` takes the training
/// ground's height in the container, which matters only if that is tilted.
class TownSearch : public Engine::Behaviour {
 public:
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;
  using CellMap = std::shared_ptr<std::vector<int>>;

  static void Describe(Engine::Type<TownSearch>& type);

  /// A cell's edge in the container's units, half of it, and the cells in one unit.
  static inline float CITY_GRID_SIZE = 0.1f;
  static inline float CITY_GRID_SIZE_HALF = 0.05f;
  static inline int CITY_GRID_SIZE_RECIPROCAL = 10;

  /// `map` holds `size` x `size` codes, row by row, of which 5 and 8 are walkable. Cell k takes element k + 1, so the
  /// last cell has none and is walkable. A map of another length is logged, and used as far as it goes.
  void SetFinderMap(CellMap map, int size, Engine::Ref<Engine::Transform> container);

  /// The turning points in cells, in a list that the next request refills; empty when there is no way. A cell off the
  /// grid throws. Before there is a map, just the two ends.
  Client::Astar::Path GetPath(Vector2 start, Vector2 end);
  /// The same as world points, in a list of their own.
  Points GetFindWorldPaths(Vector2 start, Vector2 end, bool isTrain);
  bool CheckEndPointCanWalk(Vector2 end) const;
  /// A cell of code 5 at least three cells from the edge, or the centre when there is none.
  Vector2 GetRandPos() const;

  Points ConverTilePathToWorldPath(const Points& path, bool isTrain) const;
  /// The middle of a cell, in the container's space.
  Vector3 ConvertTileToLocal(float x, float y, bool isTrain) const;
  Vector2 MakeWorldPosFormLocal(float x, float z, bool isTrain) const;
  Vector2 ConvertLocalToTile(Vector3 local) const;

  /// Only kept for Lua.
  const std::string& GetMapMd5() const { return m_mapMd5; }
  void SetMapMd5(std::string md5) { m_mapMd5 = std::move(md5); }

  /// For debugging: lays a marker on each cell of a map, blue on the path, green for code 5 and otherwise red; and on
  /// each of a search map, if there is one, red for 1 and otherwise blue.
  void Draw(const std::vector<int>& gridMap, const CellMap& searchMap, const Points& path);

 private:
  Client::Astar::Cell ToGridCell(Vector2 cell) const;
  bool IsDestination(int x, int y) const;

  CellMap m_map;
  int m_size = 0;
  Client::Astar m_astar;
  Client::Astar::Cells m_grids;  // 0 is walkable, 1 blocked
  std::string m_mapMd5;
  Engine::Ref<Engine::Transform> m_cityBuildingContainer;
};

}  // namespace CityLife
