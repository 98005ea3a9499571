// The path search and the city's walking grid.
#include <gmock/gmock.h>

#include "citylife/grid/town_search.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "support/content_support.h"

namespace {

using CityLife::Points;
using CityLife::TownSearch;
using Client::Astar;
using Engine::Vector2;
using Testing::Near;

TEST(Astar, GivesTheTurningPointsOfEachMode) {
  // The grid is indexed by row and then column, while a cell is written {x, y}. Anything other
  // than 0 blocks, but the start cell itself is not checked. An empty path means that there is no
  // way.
  struct Case {
    Astar::Cells grid;
    Astar::Cell end;
    const char* mode;
    Points path;
  };
  const Astar::Cells corner{{0, 0, 0}, {1, 1, 0}, {1, 1, 0}};
  // The only way leads diagonally between two blocked cells, which the "Free" mode allows and
  // plain "Euclidean" does not.
  const Astar::Cells gap{{0, 1}, {1, 0}};
  const Astar::Cells open(3, std::vector<int>(4));
  const std::vector<Case> cases{
      {corner, {2, 2}, "Diagonal", {{0, 0}, {2, 0}, {2, 2}}},
      {corner, {2, 2}, "EuclideanFree", {{0, 0}, {1, 0}, {2, 1}, {2, 2}}},
      {corner, {0, 0}, "Diagonal", {{0, 0}}},
      {corner, {0, 1}, "Diagonal", {}},
      {gap, {1, 1}, "DiagonalFree", {{0, 0}, {1, 1}}},
      {gap, {1, 1}, "Euclidean", {}},
      {{{0, 0, 2}}, {2, 0}, "Diagonal", {}},
      {{{1, 0, 0}}, {2, 0}, "Diagonal", {{0, 0}, {2, 0}}},
      // Of equal estimates the first found wins, and straight neighbours are found first.
      {open, {3, 1}, "DiagonalFree", {{0, 0}, {2, 0}, {3, 1}}},
      {open, {1, 1}, "Manhattan", {{0, 0}, {1, 0}, {1, 1}}},
  };
  // One search serves all cases, so anything left over from an earlier grid would spoil a later
  // result.
  Astar search;
  for (const Case& each : cases) {
    // On failure the pointer difference prints the index of the case.
    EXPECT_EQ(*search.GetPath(each.grid, {0, 0}, each.end, each.mode), each.path) << &each - cases.data();
  }
  EXPECT_THROW(search.GetPath(corner, {3, 0}, {0, 0}), Engine::Error);
  EXPECT_THROW(search.GetPath({}, {0, 0}, {0, 0}), Engine::Error);
  EXPECT_THROW(search.GetPath({{0, 0, 0}, {0}}, {0, 0}, {2, 0}, "DiagonalFree"), Engine::Error);  // a ragged grid
  EXPECT_EQ(*search.GetPath(corner, {0, 0}, {2, 2}, "Diagonal"), cases[0].path) << "after a search that failed";
}

class WalkingGrid : public testing::Test {
 protected:
  void SetMap(int size, std::vector<int> codes) {
    m_grid->SetFinderMap(std::make_shared<std::vector<int>>(std::move(codes)), size, m_grid->GetTransform());
  }

  Engine::Ref<TownSearch> m_grid = Testing::Make<TownSearch>();
};

TEST_F(WalkingGrid, EachCellTakesTheNextElement) {
  // Without a map there is nothing to search, so the two ends come back as they are, not even
  // rounded.
  EXPECT_EQ(*m_grid->GetPath({0.4f, 0}, {7, 7}), (Points{{0.4f, 0}, {7, 7}}));
  const Testing::LogCapture log;
  // Eight codes for nine cells are reported but still used. Cell i reads element i + 1: the third
  // cell gets 1 and the fifth gets 0, which block, while 5 and 8 do not. The last two cells find
  // no element and count as walkable.
  SetMap(3, {0, 5, 8, 1, 5, 0, 5, 5});
  EXPECT_THAT(log.Errors(), testing::ElementsAre("SetFinderMap: size invalid ---- size = 3, map.length = 8"));
  std::string walkable;
  for (const float y : {-1.0f, 0.0f, 1.0f}) {
    for (const float x : {-1.0f, 0.0f, 1.0f}) walkable += m_grid->CheckEndPointCanWalk({x, y}) ? '.' : '#';
  }
  EXPECT_EQ(walkable, "..#.#....");

  // Halves go to the even number: 0.5 becomes 0, whereas 1.5 below becomes 2, which is off a map
  // that runs from -1 to 1 and therefore throws.
  EXPECT_EQ(*m_grid->GetPath({0.5f, -1}, {1, 0.5f}), (Points{{0, -1}, {1, 0}}));
  EXPECT_EQ(m_grid->GetFindWorldPaths({-1, -1}, {0, 0}, false), Points());
  EXPECT_THROW(m_grid->GetPath({1.5f, -1}, {0, 1}), Engine::Error);
  EXPECT_THROW(m_grid->CheckEndPointCanWalk({NAN, 0}), Engine::Error);
}

TEST_F(WalkingGrid, ConvertsThroughItsContainer) {
  SetMap(1, {5});
  m_grid->GetTransform().SetPosition({100, 0, 200});
  m_grid->GetTransform().SetLocalScale({10, 10, 10});
  // A cell is 0.1 wide locally and 1 wide at this scale. The result is its middle: 100 - 2 + 0.5
  // is 98.5, and 200 + 3 + 0.5 is 203.5.
  EXPECT_TRUE(Near(m_grid->ConverTilePathToWorldPath({{-2, 3}}, false)[0], {98.5f, 203.5f}));
  EXPECT_TRUE(Near(m_grid->ConvertTileToLocal(0, 0, true), {0.05f, 0.1f, 0.05f}));
  // A point exactly on the line between two cells belongs to the lower one, so z = 0 gives -1.
  EXPECT_EQ(m_grid->ConvertLocalToTile({0.01f, 0, 0}), (Vector2{0, -1}));
}

TEST_F(WalkingGrid, ARandomCellIsOpenGroundOrElseTheCentre) {
  constexpr int kSize = 101;
  std::vector<int> codes(kSize * kSize, 8);
  codes[1] = 5;  // outside the central square
  SetMap(kSize, codes);
  EXPECT_EQ(m_grid->GetRandPos(), Vector2());
  // Row 57 stands for y = 7 and column 3 for x = -47; the added 1 is there because a cell reads
  // the next element. As this is the only open cell in the central square, the random choice has
  // just one possible result.
  codes[(50 + 7) * kSize + (50 - 47) + 1] = 5;
  SetMap(kSize, codes);
  EXPECT_EQ(m_grid->GetRandPos(), (Vector2{-47, 7}));
}

TEST_F(WalkingGrid, AWarmSearchAllocatesNothing) {
  constexpr int kSize = 41;
  std::vector<int> codes(kSize * kSize, 5);
  // Builds a wall along x = 0 through every row but the first, so the only gap is at (0, -20) and
  // the path has to make the long detour through it.
  for (int row = 1; row < kSize; ++row) codes[row * kSize + kSize / 2 + 1] = 0;
  SetMap(kSize, codes);
  const auto search = [&] { m_grid->GetPath({-15, 15}, {15, 15}); };
  // The first search may allocate its buffers; the measured one has to reuse them.
  search();
  EXPECT_EQ(Testing::AllocationsIn(search), 0U);
  EXPECT_THAT(*m_grid->GetPath({-15, 15}, {15, 15}), testing::Contains(Vector2{0, -20}));
}

TEST_F(WalkingGrid, DrawsItsCellsAsMarkers) {
  Testing::UseSampleContent();
  const std::vector<int> codes{0, 5, 5, 1, 5, 5, 5, 5, 5};
  // Nine cells need ten elements, since each reads the next one. With nine the draw throws at the
  // last cell, but the eight markers before it remain and are awaited below.
  EXPECT_THROW(m_grid->Draw(codes, std::make_shared<std::vector<int>>(codes), {{0, 0}}), Engine::Error);
  // The parent goes while its markers are still loading; they must be dropped and not turn up
  // loose in the scene, as the last check makes sure.
  Engine::DestroyImmediate(m_grid->GetTransform().Find("m2")->GetGameObject());
  Testing::StepUntil([&] { return m_grid->GetTransform().Find("m1")->ChildCount() == 8; });

  const auto colorOf = [&](const char* path) {
    const auto marker = m_grid->GetTransform().Find(path);
    return marker->GetComponent<Engine::Renderer>(Engine::Search::AllChildren)->GetMaterial()->MainColor();
  };
  // Cell (-1, 1) reads element 7, a 5, and is red; cell (1, -1) reads element 3, a 1, and is
  // green. Cell (0, 0) is on the path that was passed in and is blue.
  EXPECT_EQ(colorOf("m1/g_-1_1"), (Engine::Color{1, 0, 0}));
  EXPECT_EQ(colorOf("m1/g_1_-1"), (Engine::Color{0, 1, 0}));
  EXPECT_EQ(colorOf("m1/g_0_0"), (Engine::Color{0, 0, 1}));
  EXPECT_FALSE(Engine::GameObject::Find("building_move_bottom(Clone)"));
}

TEST_F(WalkingGrid, WithoutItsMarkerDrawsNoneAndWarnsOnce) {
  Testing::UseContent();
  const Testing::LogCapture log;
  const std::vector<int> codes{0, 5, 5, 1, 5, 5, 5, 5, 5};
  // Ten elements are enough for nine cells, so this draw does not throw. The next one shows that a
  // null second map and an empty path are accepted.
  m_grid->Draw(codes, std::make_shared<std::vector<int>>(10, 1), {{0, 0}});
  m_grid->Draw(codes, nullptr, {});
  Testing::Step(Testing::kLoadFrames);
  // The missing template is reported once for all the markers of both draws, and nothing else is
  // logged.
  EXPECT_EQ(log.Count("FileNotFoundException building_move_bottom: add an object template of that name"), 1);
  EXPECT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(m_grid->GetTransform().Find("m1")->ChildCount() + m_grid->GetTransform().Find("m2")->ChildCount(), 0);
}

}  // namespace
