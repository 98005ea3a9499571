/*
 * Turns a map of cell codes into a grid of 0 and 1, searches it for paths, and carries the results
 * over to world points. Three ways of counting meet here: cells counted from the centre, columns
 * and rows counted from 0, and elements of the code map, which run one ahead of the cells.
 * SetFinderMap must come first, since it supplies the grid, its size and the container whose
 * transform leads to the world. Path requests then go through ToGridCell into the search and come
 * back shifted to the centre. Strolling picks its goals from the codes themselves, because the
 * grid no longer tells open ground from passages.
 */
#include "citylife/grid/town_search.h"

#include <algorithm>

#include "content/resources/assets_util.h"
#include "content/resources/fixed_asset.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace CityLife {
namespace {

using Engine::Color;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kOpenGround = 5;
constexpr int kPassage = 8;  // walkable, but nobody strolls to it
constexpr int kLargestSize = 2048;
constexpr int kStrollMargins = 6;
constexpr int kMostDraws = 256;
constexpr float kPathHeight = 0.05f;
constexpr float kTrainingHeight = 0.1f;

constexpr const char* kMarker = "building_move_bottom";
constexpr int kMarkerApplicant = 5;
constexpr float kMarkerSpacing = 0.1f;
constexpr float kMarkerHeight = 0.01f;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

float HeightOf(bool isTrain) { return isTrain ? kTrainingHeight : kPathHeight; }

/// Where a map of that side holds the code of a cell.
int64_t ElementOf(int64_t x, int64_t y, int64_t side) { return x + side / 2 + side * (y + side / 2) + 1; }

// Takes the map to be square, so 16 codes give a side of 4.
int SideOf(const std::vector<int>& map) { return Engine::Mathf::ToInt(std::sqrt(static_cast<double>(map.size()))); }

void PlaceMarker(Ref<Transform> parent, std::string name, int x, int y, Color color) {
  const Vector3 place{static_cast<float>(x) * kMarkerSpacing, kMarkerHeight, static_cast<float>(y) * kMarkerSpacing};
  if (!Tolvane::HasFixedAsset(
          kMarker,
          "add an object template of that name to a folder called ByName, such as "
          "Assets/City/ByName/building_move_bottom.prefab, with a renderer whose material takes a "
          "colour, for the marker that TownSearch:Draw lays on each cell; until then it lays none.")) {
    return;
  }
  // The load ends later, so the callback holds copies of the parent, name, place and colour.
  Tolvane::AssetsUtil::LoadGameObjectAsync(kMarkerApplicant, kMarker, [=](Tolvane::ResourceItem& item) {
    const Ref<Engine::GameObject> marker = item.GetGameObject();
    // The parent may be gone by the time the object arrives. The object then goes back by its guid
    // instead of being left without an owner.
    if (!parent || !marker) {
      Tolvane::AssetsUtil::Recycle(item.guid);
      return;
    }
    marker->SetName(name);
    // The parent is set first, because the rotation and position that follow are meant in its
    // space.
    marker->GetTransform().SetParent(parent, false);
    marker->GetTransform().SetLocalRotation({});
    marker->GetTransform().SetLocalPosition(place);
    marker->GetComponent<Engine::Renderer>(Engine::Search::AllChildren)->GetMaterial()->SetMainColor(color);
  });
}

// Path points become element numbers first, so that one comparison tells whether a cell is on the
// path. Only the points given turn blue, so a path of turning points leaves the cells between them
// in their ground colour.
void DrawGridMap(Ref<Transform> parent, const std::vector<int>& map, const Points& path) {
  const int side = SideOf(map);
  std::vector<int64_t> onPath;
  for (const Vector2 point : path) {
    onPath.push_back(ElementOf(Engine::Mathf::ToInt(point.x), Engine::Mathf::ToInt(point.y), side));
  }
  for (int y = -side / 2; y <= side / 2; ++y) {
    // Elements start at 1 and grow along the row, so only the upper end needs a test. With a side
    // of 5, x and y run from -2 to 2, and the last cell would be element 25 of a map that ends at
    // 24.
    for (int x = -side / 2; x <= side / 2 && ElementOf(x, y, side) < std::ssize(map); ++x) {
      const int64_t element = ElementOf(x, y, side);
      const Color ground = map[element] == kOpenGround ? kGreen : kRed;
      PlaceMarker(parent, fmt::format("g_{}_{}", y, x), x, y, std::ranges::count(onPath, element) > 0 ? kBlue : ground);
    }
  }
}

void DrawSearchMap(Ref<Transform> parent, const std::vector<int>& map) {
  const int side = SideOf(map);
  for (int y = -side / 2; y <= side / 2; ++y) {
    for (int x = -side / 2; x <= side / 2; ++x) {
      // These names put x first, while DrawGridMap puts y first.
      PlaceMarker(parent, fmt::format("g_{}_{}", x, y), x, y,
                  Engine::At(map, ElementOf(x, y, side)) == 1 ? kRed : kBlue);
    }
  }
}

}  // namespace

// The trailing {false} stands in for `isTrain` when a script leaves it out. GetPathS is the same
// search as GetPath under a second name.
void TownSearch::Describe(Engine::Type<TownSearch>& type) {
  type.StaticProperty("CITY_GRID_SIZE", &CITY_GRID_SIZE)
      .StaticProperty("CITY_GRID_SIZE_HALF", &CITY_GRID_SIZE_HALF)
      .StaticProperty("CITY_GRID_SIZE_RECIPROCAL", &CITY_GRID_SIZE_RECIPROCAL)
      .Method("SetFinderMap", &TownSearch::SetFinderMap)
      .Method("GetPath", &TownSearch::GetPath)
      .Static("GetPathS", [](TownSearch& self, Vector2 start, Vector2 end) { return self.GetPath(start, end); })
      .Method("GetFindWorldPaths", &TownSearch::GetFindWorldPaths, {false})
      .Method("CheckEndPointCanWalk", &TownSearch::CheckEndPointCanWalk)
      .Method("GetRandPos", &TownSearch::GetRandPos)
      .Method("ConverTilePathToWorldPath", &TownSearch::ConverTilePathToWorldPath, {false})
      .Method("ConvertTileToLocal", &TownSearch::ConvertTileToLocal, {false})
      .Method("MakeWorldPosFormLocal", &TownSearch::MakeWorldPosFormLocal, {false})
      .Method("ConvertLocalToTile", &TownSearch::ConvertLocalToTile)
      .Method("GetMapMd5", &TownSearch::GetMapMd5)
      .Method("SetMapMd5", &TownSearch::SetMapMd5)
      .Method("Draw", &TownSearch::Draw);
}

void TownSearch::SetFinderMap(CellMap map, int size, Ref<Transform> container) {
  const std::vector<int>& codes = Engine::Require(map, "the cell map");
  // This is tested before any member changes, so a refused size leaves the former grid in use.
  if (size < 0 || size > kLargestSize) throw Engine::Error("a grid cannot be {} cells wide", size);
  // `codes` stays good after the move, since m_map now keeps the same vector alive. That vector is
  // still shared with the caller: a later change to it reaches GetRandPos, but not the paths,
  // which use the copy in m_grids.
  m_map = std::move(map);
  m_size = size;
  m_cityBuildingContainer = container;
  // Everything starts at 0, so cells that a short map does not reach stay walkable.
  m_grids.assign(size, std::vector<int>(size));

  const size_t cells = static_cast<size_t>(size) * size;
  for (size_t element = 1; element < std::min(cells, codes.size()); ++element) {
    // In a grid of size 4, element 6 gives row 5 / 4 = 1 and column 5 % 4 = 1, which is cell (-1,
    // -1) from the centre. At size 0 the loop does not run, so nothing is divided by 0.
    m_grids[(element - 1) / size][(element - 1) % size] = codes[element] != kOpenGround && codes[element] != kPassage;
  }
  if (codes.size() != cells) {
    Engine::Log::Error("SetFinderMap: size invalid ---- size = {}, map.length = {}", size, codes.size());
  }
}

// Rounds to a whole cell and then moves the origin from the centre to the corner: with a size of
// 20, -3.2 becomes -3 and then 7. The result may lie off the grid, which is for the caller's
// lookup to find.
Client::Astar::Cell TownSearch::ToGridCell(Vector2 cell) const {
  if (!IsFinite(cell)) throw Engine::Error("{} is not a cell", ToText(cell));
  const auto index = [half = m_size / 2](float offset) {
    return Engine::Mathf::ToInt(Engine::Mathf::Round(double{offset}) + half);
  };
  return {index(cell.x), index(cell.y)};
}

Client::Astar::Path TownSearch::GetPath(Vector2 start, Vector2 end) {
  // This list is a new one, so the search's own list stays as it was. The ends are returned
  // unrounded here, unlike those of a real search.
  if (m_size == 0) return std::make_shared<Points>(Points{start, end});
  const Client::Astar::Path& path = m_astar.GetPath(m_grids, ToGridCell(start), ToGridCell(end), "DiagonalFree");
  const int half = m_size / 2;
  // The shift is made in the search's own list. That is right only once for each search, and holds
  // because every search refills the list before it gets here.
  for (Vector2& point : *path) point -= Vector2::One() * static_cast<float>(half);
  return path;
}

Points TownSearch::GetFindWorldPaths(Vector2 start, Vector2 end, bool isTrain) {
  return ConverTilePathToWorldPath(*GetPath(start, end), isTrain);
}

// Passages count as walkable here, although GetRandPos never picks one.
bool TownSearch::CheckEndPointCanWalk(Vector2 end) const {
  const Client::Astar::Cell cell = ToGridCell(end);
  return Engine::At(Engine::At(m_grids, cell.y), cell.x) == 0;
}

// The test covers the map as a whole and not a single row, so `x` must already lie within the
// grid, or it would name a cell of a neighbouring row.
bool TownSearch::IsDestination(int x, int y) const {
  const int64_t element = ElementOf(x, y, m_size);
  return m_map && element >= 0 && element < std::ssize(*m_map) && (*m_map)[element] == kOpenGround;
}

// Draws at random first, which is quick where open ground is common. If 256 draws all miss, a scan
// in row order finds the first such cell, so the centre is returned only when the whole area has
// none.
Vector2 TownSearch::GetRandPos() const {
  // A size of 20 gives a reach of 7, so x and y run from -7 to 6 in a grid that runs from -10 to
  // 9.
  const int reach = (m_size - kStrollMargins) / 2;
  const auto point = [](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const int x = Engine::Random::Range(-reach, reach);
    const int y = Engine::Random::Range(-reach, reach);
    if (IsDestination(x, y)) return point(x, y);
  }
  for (int y = -reach; y < reach; ++y) {
    for (int x = -reach; x < reach; ++x) {
      if (IsDestination(x, y)) return point(x, y);
    }
  }
  return {};
}

Points TownSearch::ConverTilePathToWorldPath(const Points& path, bool isTrain) const {
  Points world(path.size());
  std::ranges::transform(path, world.begin(), [&](Vector2 cell) {
    const Vector3 local = ConvertTileToLocal(cell.x, cell.y, isTrain);
    return MakeWorldPosFormLocal(local.x, local.z, isTrain);
  });
  return world;
}

// Cell 3 lies at 3 * 0.1 + 0.05 = 0.35, and cell -1 at -0.05.
Vector3 TownSearch::ConvertTileToLocal(float x, float y, bool isTrain) const {
  return {x * CITY_GRID_SIZE + CITY_GRID_SIZE_HALF, HeightOf(isTrain), y * CITY_GRID_SIZE + CITY_GRID_SIZE_HALF};
}

// The height goes through the transform with the point and is dropped only afterwards, because a
// tilted container turns part of it into x and z.
Vector2 TownSearch::MakeWorldPosFormLocal(float x, float z, bool isTrain) const {
  return Engine::Require(m_cityBuildingContainer, "the building container")
      .TransformPoint({x, HeightOf(isTrain), z})
      .XZ();
}

Vector2 TownSearch::ConvertLocalToTile(Vector3 local) const {
  // The half cell is taken off after scaling, so only a sliver of each cell counts as its neighbour.
  const auto cell = [](float p) {
    // The middle of cell 3, 0.35, gives 3.45 and so 3, while 0.302 gives 2.97 and so 2. Rounding
    // down matters below zero: the middle of cell -1 gives -0.55, which cutting off the fraction
    // would turn into 0.
    return std::floor(p * static_cast<float>(CITY_GRID_SIZE_RECIPROCAL) - CITY_GRID_SIZE_HALF);
  };
  return {cell(local.x), cell(local.z)};
}

// Each map gets a parent of its own, so the two sets of markers can be shown or moved apart. The
// markers turn up later, as their loads end.
void TownSearch::Draw(const std::vector<int>& gridMap, const CellMap& searchMap, const Points& path) {
  DrawGridMap(Engine::GameObject::Create("m1", GetTransform())->GetTransform(), gridMap, path);
  if (searchMap && !searchMap->empty()) {
    DrawSearchMap(Engine::GameObject::Create("m2", GetTransform())->GetTransform(), *searchMap);
  }
}

}  // namespace CityLife
