// Lists of the cells on which nothing may be built. A cell's number is x + z * (cells a row).
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace WorldMap {

class NoBuildData;

/// The cells of one map tile.
class NoBuildGrids : public Engine::Shared {
 public:
  static void Describe(Engine::Type<NoBuildGrids>& type);

  NoBuildGrids(int tileX, int tileY) : m_tileX(tileX), m_tileY(tileY) {}

  /// Adds the tile's cells that `data` forbids, column by column, on a map of `mapWidth` tiles a row.
  void Collect(NoBuildData& data, int mapWidth);
  void AddGrid(int cell) { m_grids.push_back(cell); }
  void CreateMesh() const {}

  int TileX() const { return m_tileX; }
  int TileY() const { return m_tileY; }
  const std::vector<int>& Grids() const { return m_grids; }

 private:
  int m_tileX;
  int m_tileY;
  std::vector<int> m_grids;
};

/// The cells under one object, for scripts to keep.
class NoBuildObject : public Engine::Shared {
 public:
  static void Describe(Engine::Type<NoBuildObject>& type);

  void AddGrid(int cell);

 private:
  std::vector<int> m_grids;
  int m_minGrid = std::numeric_limits<int>::max();
  int m_maxGrid = std::numeric_limits<int>::min();
};

class NoBuildObjects : public Engine::Asset {
 public:
  static void Describe(Engine::Type<NoBuildObjects>& type);

  std::vector<std::shared_ptr<NoBuildObject>> NoBuildObjectList;
};

}  // namespace WorldMap
