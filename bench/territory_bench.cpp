// Outlining a territory must cost the same for each cell, however many there are.
#include "support/bench_support.h"
#include "worldmap/territory/manor_map_item.h"

namespace {

constexpr int kCellWidth = 18;
constexpr int kHoleSpacing = 10;

/// A square of cells, one rectangle each, with one cell in a hundred left out as a hole.
WorldMap::ManorItems Territory(int side) {
  WorldMap::ManorItems cells;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      if (row % kHoleSpacing == kHoleSpacing / 2 && column % kHoleSpacing == kHoleSpacing / 2) continue;
      const int x = column * kCellWidth;
      const int y = row * kCellWidth;
      cells.push_back(std::make_shared<WorldMap::ManorItem>(1, Engine::Color(), x, y, x + kCellWidth, y + kCellWidth));
    }
  }
  return cells;
}

void territory_growth(benchmark::State& state) {
  constexpr int kLargeSide = 200;
  constexpr int kSmallSide = 50;
  const WorldMap::ManorItems large = Territory(kLargeSide);
  const WorldMap::ManorItems small = Territory(kSmallSide);

  const auto costPerCell = [&state](const WorldMap::ManorItems& cells, size_t side) {
    size_t holes = 0;
    const double seconds = Bench::Seconds([&] {
      const auto raster = WorldMap::ManorMapItem::Of(cells);
      raster->CalculateManorLine();
      holes = raster->GetInnerManorLines().size();
    });
    if (holes != side * side - cells.size()) state.SkipWithError("holes were missed");
    return seconds / static_cast<double>(cells.size());
  };
  Bench::Compare(
      state, 1.5, [&] { return costPerCell(large, kLargeSide); }, [&] { return costPerCell(small, kSmallSide); });
}
BENCHMARK(territory_growth)->Iterations(50);

}  // namespace
