/*
 * Holds which tiles are explored, as one bit per tile, with a set of temporary openings laid over
 * it. Install supplies the size and the bits that the queries rely on. A flood fill over open
 * tiles marks the fogged border it meets, and CanExploreTile reads those marks to tell whether a
 * group can be reached. Tiles off the map count as having no fog.
 */
#include "worldmap/fog/fog_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace WorldMap {
namespace {

constexpr size_t kBitsPerByte = 8;
constexpr double kFartherThanAnyTile = 999999999;

bool BitAt(const std::string& bytes, size_t index) {
  // Index 10 is bit 2 of byte 1. An index past the end reads as 0, so a short or empty string is
  // allowed.
  return index / kBitsPerByte < bytes.size() &&
         (static_cast<uint8_t>(bytes[index / kBitsPerByte]) >> (index % kBitsPerByte) & 1) != 0;
}

/// The groups `reach` steps from a centre: the north and south sides, then the west and east ones between them.
std::vector<Pos2> Ring(Pos2 centre, int reach) {
  std::vector<Pos2> ring;
  for (const int col : {centre.y + reach, centre.y - reach}) {
    for (int row = centre.x - reach; row <= centre.x + reach; ++row) ring.push_back({row, col});
  }
  // The corners belong to the loops above and are left out here, so reach 1 yields 6 + 2 = 8
  // groups without repeats.
  for (const int row : {centre.x - reach, centre.x + reach}) {
    for (int col = centre.y - reach + 1; col < centre.y + reach; ++col) ring.push_back({row, col});
  }
  return ring;
}

}  // namespace

int FogGrid::SizeFor(int mapSize, size_t byteCount) {
  // 1250 bytes hold 10000 bits, so a side of 100. This is also the size used when the caller gives
  // none.
  const int most = Engine::Mathf::ToInt(std::sqrt(static_cast<double>(byteCount * kBitsPerByte)));
  const int size = mapSize > 0 ? mapSize : most;
  if (size > most) throw Engine::Error("{} bytes are too few for a fog map of {} tiles a side", byteCount, size);
  if (size > kMaxSize) throw Engine::Error("a fog map has at most {} tiles a side", kMaxSize);
  return size;
}

int FogGrid::GroupCorner(int tile, int groupSize) {
  if (groupSize == 0) throw Engine::Error("the fog group size is 0");
  // Floor, not integer division, keeps negative tiles in the right group: for size 5, tile 13
  // gives 10 and tile -1 gives -5, not 0.
  return Engine::Mathf::ToInt(std::floor(static_cast<double>(tile) / groupSize) * groupSize);
}

void FogGrid::Install(int mapSize, std::string unlockedData) {
  // Comes before any change, so data that is refused leaves the grid as it was.
  const int size = SizeFor(mapSize, unlockedData.size());
  // Tile ids and the connection marks depend on the side length, so they are worthless after a
  // change of size; at the same size the marks are kept.
  if (size != m_size) {
    connectionData.reset();
    LoopStack.clear();
  }
  m_size = size;
  m_unlocked = std::move(unlockedData);
  ClearTempOpens();
}

// Visits the part of the square that is on the map, x by x. The corners have 64 bits so that
// adding the side cannot overflow. A corner of -2 with side 5 visits 0, 1 and 2; a square wholly
// off the map visits nothing.
void FogGrid::ForEachTile(int64_t cornerX, int64_t cornerY, int side, Engine::FunctionRef<void(int, int)> visit) const {
  const auto onMap = [this](int64_t coordinate) {
    return static_cast<int>(std::clamp<int64_t>(coordinate, 0, m_size));
  };
  const int firstY = onMap(cornerY);
  const int endY = onMap(cornerY + side);
  for (int x = onMap(cornerX), endX = onMap(cornerX + side); x < endX; ++x) {
    for (int y = firstY; y < endY; ++y) visit(x, y);
  }
}

void FogGrid::ForEachTileOfGroup(int x, int y, Engine::FunctionRef<void(int, int)> visit) const {
  ForEachTile(GroupCorner(x), GroupCorner(y), GROUP_SIZE, visit);
}

// At side 100, tile (3, 7) has id 307, and Id2Tile splits 307 back into 3 and 7.
int FogGrid::Tile2Id(int x, int y) const { return static_cast<int>(y + int64_t{x} * m_size); }

Pos2 FogGrid::Id2Tile(int id) const {
  if (m_size == 0) throw Engine::Error("the fog is not initialised");
  return {Engine::Mathf::FloorToInt(static_cast<double>(id) / m_size), id % m_size};
}

Pos2 FogGrid::Offset(int x, int y) const {
  if (!Contains(x, y)) return {};
  // The byte number goes in x and the bit number in y: index 13 gives 1 and 5.
  return {static_cast<int>(IndexOf(x, y) / kBitsPerByte), static_cast<int>(IndexOf(x, y) % kBitsPerByte)};
}

bool FogGrid::HasFogAt(int x, int y, bool withTemp) const {
  return Contains(x, y) && !BitAt(m_unlocked, IndexOf(x, y)) && !(withTemp && TempOpenList.contains(IndexOf(x, y)));
}

bool FogGrid::HasDisabledAt(int x, int y) const { return Contains(x, y) && BitAt(m_disabled, IndexOf(x, y)); }

// Temporary openings do not count here; the group must really be explored.
bool FogGrid::HasGroupOpen(int x, int y) const { return CountFogged(GroupCorner(x), GroupCorner(y), GROUP_SIZE) == 0; }

bool FogGrid::IsAllOpenedArround(int x, int y, int size) const {
  const int half = size / 2;
  return CountFogged(int64_t{x} - half, int64_t{y} - half, 2 * half) == 0;
}

int FogGrid::CountFogged(int64_t cornerX, int64_t cornerY, int side) const {
  int count = 0;
  ForEachTile(cornerX, cornerY, side, [&](int x, int y) { count += HasFogAt(x, y, false) ? 1 : 0; });
  return count;
}

void FogGrid::SetExplored(int x, int y, bool explored) {
  // Returning when the bit already matches is what lets the XOR below set or clear it. The
  // connection marks are not touched.
  if (!Contains(x, y) || BitAt(m_unlocked, IndexOf(x, y)) == explored) return;
  char& byte = m_unlocked[IndexOf(x, y) / kBitsPerByte];
  byte = static_cast<char>(byte ^ (1 << (IndexOf(x, y) % kBitsPerByte)));
}

// True only if the call changed something: explored tiles, tiles off the map and tiles already
// open for now give false.
bool FogGrid::OpenForNow(int x, int y) { return HasFogAt(x, y, true) && TempOpenList.insert(IndexOf(x, y)).second; }

bool FogGrid::EndOpenForNow(int x, int y) { return Contains(x, y) && TempOpenList.erase(IndexOf(x, y)) > 0; }

// Flood fill from one tile: open tiles spread to their four neighbours, fogged ones are marked
// closed and stop it. An explicit stack replaces recursion, which could run very deep on a large
// open map.
void FogGrid::BuildConnections(int x, int y, bool clear) {
  // The index of the row after the last equals the number of tiles.
  if (clear || !connectionData) connectionData.emplace(IndexOf(m_size, 0), NotConnection);
  if (!LoopStack.empty()) Engine::Log::Error("LoopStack must empty!");
  AddStack(x, y);
  while (!LoopStack.empty()) {
    const int tileX = LoopStack.back() / m_size;
    const int tileY = LoopStack.back() % m_size;
    LoopStack.pop_back();
    // A tile may be pushed several times; only its first visit marks it and can spread, so the
    // loop ends.
    if (!FindConnection(tileX, tileY)) continue;
    AddStack(tileX - 1, tileY);
    AddStack(tileX + 1, tileY);
    AddStack(tileX, tileY - 1);
    AddStack(tileX, tileY + 1);
  }
}

void FogGrid::ExtendConnections(int x, int y) {
  // If no tile of the group is on the reached border, opening this one connects nothing new.
  if (!connectionData || CanExploreTile(x, y, true) == NotConnection) return;
  // The old closed mark must go first, or the fill would take the tile as visited and stop at
  // once.
  ForgetConnection(x, y);
  BuildConnections(x, y, false);
}

void FogGrid::ForgetConnection(int x, int y) {
  if (connectionData && Contains(x, y)) (*connectionData)[IndexOf(x, y)] = NotConnection;
}

bool FogGrid::FindConnection(int x, int y) {
  if (!connectionData || !Contains(x, y)) return false;
  uint16_t& connection = (*connectionData)[IndexOf(x, y)];
  if (connection != NotConnection) return false;
  connection = HasFogAt(x, y, true) ? ConnectionClose : ConnectionOpen;
  return connection == ConnectionOpen;
}

uint16_t FogGrid::GetConnection(int x, int y) const {
  return connectionData && Contains(x, y) ? (*connectionData)[IndexOf(x, y)] : NotConnection;
}

void FogGrid::AddStack(int x, int y) {
  if (Contains(x, y)) LoopStack.push_back(Tile2Id(x, y));
}

// For a fogged tile, ConnectionClose means that its group holds a tile of the reached border, and
// NotConnection that it does not. IsJumpHasFog skips the fog check, which ExtendConnections needs
// for a tile that may already be open. Before any fill has run, the answer is ConnectionOpen.
uint16_t FogGrid::CanExploreTile(int x, int y, bool IsJumpHasFog) const {
  if ((!IsJumpHasFog && !HasFogAt(x, y, true)) || !connectionData) return ConnectionOpen;
  bool touches = false;
  ForEachTileOfGroup(x, y, [&](int tileX, int tileY) { touches |= GetConnection(tileX, tileY) == ConnectionClose; });
  return touches ? ConnectionClose : NotConnection;
}

std::optional<Pos2> FogGrid::FindClosest(int x, int y, Engine::FunctionRef<bool(int)> ignored) const {
  std::optional<Pos2> closest;
  double best = kFartherThanAnyTile;
  ForEachTile(0, 0, m_size, [&](int tileX, int tileY) {
    const double dx = static_cast<double>(tileX) - x;
    const double dy = static_cast<double>(tileY) - y;
    const double distance = dx * dx + dy * dy;
    // Equal distances keep the tile found first, so the lower x wins, then the lower y. The
    // callback is asked last, only for fogged tiles nearer than the best so far.
    if (distance >= best || !HasFogAt(tileX, tileY, true) || ignored(GetGroupIdByTile(tileX, tileY))) return;
    best = distance;
    closest = Pos2{tileX, tileY};
  });
  return closest;
}

int FogGrid::FindGroup(int row, int col, int groupSize) const {
  return groupSize < 1 ? 0 : CountFogged(int64_t{row} * groupSize, int64_t{col} * groupSize, groupSize - 1);
}

Engine::Vector2 FogGrid::FindGroupForUseItem(int groupSize, float ratio, int x, int y) const {
  if (groupSize < 1) throw Engine::Error("the fog group size is {}", groupSize);
  if (!Contains(x, y)) throw Engine::Error("fog tile ({}, {}) is off the map", x, y);
  const auto side = static_cast<float>(groupSize);
  const auto corner = [side](Pos2 group) {
    return Engine::Vector2{static_cast<float>(group.x), static_cast<float>(group.y)} * side;
  };
  // For side 5 and ratio 0.5 this is 13, and the comparisons are strict, so a group needs 14
  // fogged tiles.
  const int need = Engine::Mathf::CeilToInt(side * side * ratio);
  // Only whole groups are searched: with 100 tiles and groups of 8 the last is 11, which leaves
  // out tiles 96 to 99.
  const int last = m_size / groupSize - 1;
  const Pos2 centre{x / groupSize, y / groupSize};
  if (FindGroup(centre.x, centre.y, groupSize) > need) return corner(centre);

  const int outermost = std::max({centre.x, centre.y, last - centre.x, last - centre.y});
  const int rings = outermost > 1 ? outermost : 0;  // A map of one ring around the centre is not searched.
  std::optional<Pos2> withAnyFog;
  for (int reach = 1; reach <= rings; ++reach) {
    for (const Pos2 unclamped : Ring(centre, reach)) {
      // Rings run over the edge, so their groups are pulled back onto the map. A border group may
      // be counted repeatedly, which does not change which one is found first.
      const Pos2 group{std::clamp(unclamped.x, 0, last), std::clamp(unclamped.y, 0, last)};
      const int count = FindGroup(group.x, group.y, groupSize);
      if (count > need) return corner(group);
      // The first group with some fog is kept as a fallback, in case none has enough.
      if (count > 0 && !withAnyFog) withAnyFog = group;
    }
  }
  // If the rings yield no fog, the corner is negative on both axes, such as (-5, -5) for side 5,
  // which no real group has.
  return corner(withAnyFog.value_or(Pos2{-1, -1}));
}

}  // namespace WorldMap
