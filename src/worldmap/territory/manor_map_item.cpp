#include "worldmap/territory/manor_map_item.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "engine/reflect/type.h"

namespace WorldMap {
namespace {

using Framework::Pos2;

/// Headings go clockwise, so adding one turns right.
enum Heading { kNorth, kEast, kSouth, kWest, kHeadings };
constexpr std::array<Pos2, kHeadings> kSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

constexpr int kTerritoryGrid = 18;
constexpr size_t kRectangleCorners = 4;

int CheckedSide(int64_t side) {
  if (side > ManorMapItem::kLongestSide) throw Engine::Error("a territory of {} points across is too large", side);
  return static_cast<int>(std::max<int64_t>(side, 0));
}

int LowestColumn(size_t wordIndex, BitGrid::Word bits) {
  return static_cast<int>(wordIndex) * BitGrid::kWordBits + std::countr_zero(bits);
}

/// A hole's walk starts one point to the right of its lower left corner, and never records that corner. A rectangle on
/// the territory grid gets it back; any other hole closes on a slant.
void RestoreFirstCorner(ManorMapItem::Border& hole) {
  if (hole.size() == kRectangleCorners && hole.front().x % kTerritoryGrid == 1) hole.front().x = hole.back().x;
}

void Close(ManorMapItem::Border& border) {
  const auto between = [](int64_t a, int64_t b) { return static_cast<int>((a + b) / 2); };
  const Pos2 middle{between(border.front().x, border.back().x), between(border.front().y, border.back().y)};
  border.insert(border.begin(), middle);
  border.push_back(middle);
}

}  // namespace

void ManorMapItem::Describe(Engine::Type<ManorMapItem>& type) {
  type.Constructor<int64_t, int64_t, int, int>()
      .Property("lineColor", &ManorMapItem::m_line_color)
      .Method("AddManorItem", &ManorMapItem::AddManorItem)
      .Method("CalculateManorLine", &ManorMapItem::CalculateManorLine)
      .Method("GetOutterManorLine", &ManorMapItem::GetOutterManorLine)
      .Method("GetInnerManorLines", &ManorMapItem::GetInnerManorLines);
}

std::shared_ptr<ManorMapItem> ManorMapItem::Of(const ManorItems& group) {
  using Limits = std::numeric_limits<int>;
  Pos2 min{Limits::max(), Limits::max()};
  Pos2 max{Limits::min(), Limits::min()};
  for (const auto& item : group) {
    min = {std::min(min.x, item->m_start_pos_x), std::min(min.y, item->m_start_pos_y)};
    max = {std::max(max.x, item->m_end_pos_x), std::max(max.y, item->m_end_pos_y)};
  }
  auto raster = std::make_shared<ManorMapItem>(int64_t{max.x} - min.x + 2, int64_t{max.y} - min.y + 2, min.x, min.y);
  for (const auto& item : group) raster->AddManorItem(*item);
  return raster;
}

ManorMapItem::ManorMapItem(int64_t width, int64_t height, int x_min, int y_min)
    : m_width(CheckedSide(width)),
      m_height(CheckedSide(height)),
      m_x_min(x_min),
      m_y_min(y_min),
      m_map(m_width, m_height) {}

void ManorMapItem::AddManorItem(const ManorItem& item) {
  m_map.Fill(int64_t{item.m_start_pos_x} - m_x_min, int64_t{item.m_start_pos_y} - m_y_min,
             int64_t{item.m_end_pos_x} - m_x_min, int64_t{item.m_end_pos_y} - m_y_min);
  m_line_color = item.m_color;
}

void ManorMapItem::CalculateManorLine() {
  m_discard_map.clear();
  m_inner_territory_line_list.clear();
  if (const std::optional<Pos2> start = LowestPoint()) {
    m_outter_territory_line = Trace(*start, BorderKind::Outer);
    TraceHoles();
  }
}

std::optional<Pos2> ManorMapItem::LowestPoint() const {
  for (int row = 0; row < m_height; ++row) {
    const auto words = m_map.Row(row);
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i] != 0) return Pos2{LowestColumn(i, words[i]), row};
    }
  }
  return std::nullopt;
}

/// A border that is still untraced shows as a marked point that no walk has passed, under an unmarked one.
void ManorMapItem::TraceHoles() {
  for (int row = 0; row + 1 < m_height; ++row) {
    const auto marked = m_map.Row(row);
    const auto above = m_map.Row(row + 1);
    for (size_t i = 0; i < marked.size(); ++i) {
      const BitGrid::Word edge = marked[i] & ~above[i];
      if (edge == 0) continue;
      const BitGrid::Word& walked = m_discard_map[m_map.WordIndex(LowestColumn(i, edge), row)];
      while (const BitGrid::Word starts = edge & ~walked) {
        m_inner_territory_line_list.push_back(Trace({LowestColumn(i, starts), row}, BorderKind::Hole));
      }
    }
  }
}

/// Each step follows from the last one and from no other, so the walk always comes back to its start. Only a point
/// with no neighbour stays open.
ManorMapItem::Border ManorMapItem::Trace(Pos2 start, BorderKind kind) {
  const Pos2 origin{m_x_min, m_y_min};
  Border border{origin + start};
  MarkWalked(start);

  int heading = kind == BorderKind::Outer ? kNorth : kEast;
  for (Pos2 point = start;;) {
    const std::optional<int> taken = NextHeading(point, heading);
    if (!taken) return border;
    const Pos2 next = point + kSteps[*taken];
    MarkWalked(next);
    if (next == start) break;
    if (*taken != heading) border.push_back(origin + point);
    heading = *taken;
    point = next;
  }

  if (kind == BorderKind::Hole) RestoreFirstCorner(border);
  Close(border);
  return border;
}

/// Only a point under an unmarked one could start another border, so no other needs remembering.
void ManorMapItem::MarkWalked(Pos2 point) {
  if (!m_map.Test(point.x, point.y + 1)) m_discard_map[m_map.WordIndex(point.x, point.y)] |= BitGrid::Bit(point.x);
}

/// Left, straight on, right or back: the first that leads to a marked point.
std::optional<int> ManorMapItem::NextHeading(Pos2 point, int heading) const {
  for (int turn = -1; turn < kHeadings - 1; ++turn) {
    const int tried = (heading + turn + kHeadings) % kHeadings;
    const Pos2 neighbour = point + kSteps[tried];
    if (m_map.Test(neighbour.x, neighbour.y)) return tried;
  }
  return std::nullopt;
}

}  // namespace WorldMap
