// What is known of each fog tile, and the searches over it. Nothing here draws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/function_ref.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {

/// A tile's id is y + x * size. A tile off the map reads as neither fogged nor disabled, and writing to it does
/// nothing. A tile "reads fogged" when its bit is clear and it is not opened for the moment.
class FogGrid {
 public:
  static constexpr int GROUP_SIZE = 5;
  static constexpr int kMaxSize = 4096;

  /// The values of the connection map.
  static constexpr uint16_t NotConnection = 0;
  static constexpr uint16_t ConnectionOpen = 1;   // Explored, and reached from the start of the flood.
  static constexpr uint16_t ConnectionClose = 2;  // Fogged, and next to a reached tile.

  /// The side that a bit map is installed with: `mapSize`, or if that is not positive, all that the bits allow.
  /// Throws when there are too few of them.
  static int SizeFor(int mapSize, size_t byteCount);
  /// The coordinate of the corner of the group that holds `tile`.
  static int GroupCorner(int tile, int groupSize = GROUP_SIZE);

  /// A set bit is an explored tile. A new size drops the connection map.
  void Install(int mapSize, std::string unlockedData);
  void SetDisabled(std::string disabledData) { m_disabled = std::move(disabledData); }

  int Size() const { return m_size; }
  const std::string& Unlocked() const { return m_unlocked; }
  const std::string& Disabled() const { return m_disabled; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_size && y < m_size; }
  /// Visits the tiles of a square that lie on the map, x outer.
  void ForEachTile(int64_t cornerX, int64_t cornerY, int side, Engine::FunctionRef<void(int x, int y)> visit) const;
  void ForEachTileOfGroup(int x, int y, Engine::FunctionRef<void(int x, int y)> visit) const;

  int Tile2Id(int x, int y) const;
  /// Throws before a bit map is installed.
  Pos2 Id2Tile(int id) const;
  /// The byte and the bit of a tile; (0, 0) off the map.
  Pos2 Offset(int x, int y) const;
  int GetGroupIdByTile(int x, int y) const { return Tile2Id(GroupCorner(x), GroupCorner(y)); }

  bool HasFogAt(int x, int y, bool withTemp) const;
  bool HasDisabledAt(int x, int y) const;
  bool HasGroupOpen(int x, int y) const;
  /// Over the half-open square from x - size / 2 to x + size / 2.
  bool IsAllOpenedArround(int x, int y, int size) const;

  void SetExplored(int x, int y, bool explored);
  /// These answer whether they changed anything.
  bool OpenForNow(int x, int y);
  bool EndOpenForNow(int x, int y);
  void ClearTempOpens() { TempOpenList.clear(); }

  /// Floods the connection map from a tile, making the map first if there is none.
  void BuildConnections(int x, int y, bool clear);
  /// Floods on from a tile that was just explored, when its group touches the reached area.
  void ExtendConnections(int x, int y);
  void ForgetConnection(int x, int y);
  /// Marks an unvisited tile, and answers whether the flood goes on through it.
  bool FindConnection(int x, int y);
  uint16_t GetConnection(int x, int y) const;
  void AddStack(int x, int y);
  /// `ConnectionOpen` for open ground, `ConnectionClose` when the tile's group touches the reached area.
  uint16_t CanExploreTile(int x, int y, bool IsJumpHasFog) const;

  /// The nearest tile that reads fogged and whose group id is not ignored; of equally near ones, that of the least id.
  std::optional<Pos2> FindClosest(int x, int y, Engine::FunctionRef<bool(int groupId)> ignored) const;
  /// Counts the fogged tiles of a group, but for its last row and column.
  int FindGroup(int row, int col, int groupSize) const;
  /// The corner of a group near (x, y) with more than `ratio` of its tiles fogged; failing that, of one with any fog;
  /// failing that, (-groupSize, -groupSize). Throws for a tile off the map or a group size below 1.
  Engine::Vector2 FindGroupForUseItem(int groupSize, float ratio, int x, int y) const;

 private:
  size_t IndexOf(int x, int y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(m_size) + static_cast<size_t>(y);
  }
  int CountFogged(int64_t cornerX, int64_t cornerY, int side) const;

  int m_size = 0;
  std::string m_unlocked;
  std::string m_disabled;
  std::unordered_set<size_t> TempOpenList;
  std::optional<std::vector<uint16_t>> connectionData;
  std::vector<int> LoopStack;
};

}  // namespace WorldMap
