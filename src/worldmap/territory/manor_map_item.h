// One alliance's rectangles as a raster of map points, and the borders that are traced from it.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/utils/pos2.h"
#include "worldmap/territory/bit_grid.h"
#include "worldmap/territory/manor_data.h"

namespace WorldMap {

/// A border is the corners of a walk that keeps the unmarked side on its left, in world coordinates. It starts and
/// ends in the middle of its closing edge.
class ManorMapItem : public Engine::Shared {
 public:
  static void Describe(Engine::Type<ManorMapItem>& type);

  using Border = std::vector<Framework::Pos2>;

  /// More than twice the map's side.
  static constexpr int kLongestSide = 16'384;

  /// The raster of the group, marked: one point wider and higher than the rectangles, so that every border has an
  /// outside.
  static std::shared_ptr<ManorMapItem> Of(const ManorItems& group);

  /// A negative size counts as 0. Throws for one above `kLongestSide`.
  ManorMapItem(int64_t width, int64_t height, int x_min, int y_min);

  /// What lies outside the raster is left out.
  void AddManorItem(const ManorItem& item);
  void CalculateManorLine();

  /// Around the region that holds the lowest point; empty when nothing is marked.
  const Border& GetOutterManorLine() const { return m_outter_territory_line; }
  /// The holes, and any further regions, from the bottom up.
  const std::vector<Border>& GetInnerManorLines() const { return m_inner_territory_line_list; }
  Engine::Color LineColor() const { return m_line_color; }

 private:
  enum class BorderKind { Outer, Hole };

  std::optional<Framework::Pos2> LowestPoint() const;
  void TraceHoles();
  Border Trace(Framework::Pos2 start, BorderKind kind);
  void MarkWalked(Framework::Pos2 point);
  std::optional<int> NextHeading(Framework::Pos2 point, int heading) const;

  int m_width;
  int m_height;
  int m_x_min;
  int m_y_min;
  BitGrid m_map;
  /// The points that a walk has passed, by the index of their word in `m_map`. Borders are few, so it is sparse.
  std::unordered_map<size_t, BitGrid::Word> m_discard_map;
  Engine::Color m_line_color{0, 0, 1, 1};
  Border m_outter_territory_line;
  std::vector<Border> m_inner_territory_line_list;
};

}  // namespace WorldMap
