/*
 * Computes unit positions in two separate ways. The const overload derives a grid place from the
 * layout tables and changes no state. The scatter overloads draw on a list of rectangles: AddArea
 * and AddNum build up the size and the count, UpdateSquareMap cuts the rectangles, and each fetch
 * uses one up while any is free. A level set through SetLodLevel reaches the rectangles only at
 * the next UpdateSquareMap, whereas LodChanged recuts at once.
 */
#include "troops/rows/matrix_pos_provider.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/base/random.h"
#include "troops/description/cell_datas.h"

namespace Troop {
namespace {

using Engine::Vector3;
using Engine::Vector4;
using RectPosition = MatrixPosProvider::RectPosition;

constexpr float kWidthPerHeight = 0.8f;
// A distance, unlike the three jitters below, which are shares of a rectangle's size.
constexpr float kFrontShift = 0.5f;
constexpr float kFarthestFetch = 9999;
constexpr float kDepthJitter = 0.1f;
constexpr float kNearestJitter = 0.25f;
constexpr float kRandomJitter = 0.15f;
constexpr float kHalves[] = {0, 0.5f, 1};
constexpr float kThirds[] = {0, 0.333f, 0.666f, 1};

// Of `count` things in a line that is centred on 0.
float CentredOffset(int index, int count) { return static_cast<float>(index) - static_cast<float>(count - 1) / 2; }

RectPosition MakeRect(Vector4 corners) {
  RectPosition rect;
  rect.m_rect = corners;
  rect.m_area = rect.Width() * rect.Height();
  return rect;
}

// `from` and `to` are shares of the side that is cut. With `across_height` the pieces lie one
// behind the other at full width, otherwise side by side at full height.
RectPosition Slice(const RectPosition& whole, bool across_height, float from, float to) {
  const auto [left, front, right, back] = whole.m_rect;
  if (across_height) return MakeRect({left, front + whole.Height() * from, right, front + whole.Height() * to});
  return MakeRect({left + whole.Width() * from, front, left + whole.Width() * to, back});
}

void SortLargestFirst(std::vector<RectPosition>& rects) {
  std::ranges::stable_sort(rects, std::greater(), &RectPosition::m_area);
}

// The front rank opens in the middle, to let the hero through.
void PartFrontRank(std::vector<RectPosition>& rects) {
  std::vector<RectPosition*> front;
  for (RectPosition& rect : rects) {
    // The exact comparison holds because the whole starts at 0 and a first slice adds its height
    // times 0.
    if (rect.m_rect.y == 0) front.push_back(&rect);
  }
  std::ranges::stable_sort(front, {}, [](const RectPosition* rect) { return rect->m_rect.x; });
  // Of four front rectangles the two leftmost get -0.5 and the others +0.5. PointIn uses the shift
  // only while attacking.
  int to_the_left = Engine::Mathf::RoundToInt(static_cast<float>(front.size()) / 2);
  for (RectPosition* rect : front) rect->m_fixX = to_the_left-- > 0 ? -kFrontShift : kFrontShift;
}

}  // namespace

Vector3 MatrixPosProvider::GetUnitPosition(const GridPlace& place, int category) const {
  using enum ENMU_MATRIX_TYPE;
  if ((m_square_type != COMMON && m_square_type != RALLY) || category == kHero) return {};
  const CellDatas& tables = CellDatas::GetInstance();
  const int per_row = tables.ReadUnitDisplayNumberInRow(category, COMMON);
  // Guards the division below.
  if (per_row == 0) throw Engine::Error("the COMMON layout tables give category {} no units per row", category);
  const float gap = tables.ReadUnitRowWidthByCategory(category, COMMON) / static_cast<float>(per_row);
  const float depth = tables.ReadRowDepth(category, COMMON);
  const float sub_row_depth = depth / static_cast<float>(place.sub_rows);
  // The gap comes from the table's full row, not from `columns`, so a short row keeps its spacing
  // and stays centred: 3 columns stand at -1, 0 and 1 gaps, 4 at -1.5 to 1.5. With a depth of 2
  // and two sub-rows, display row 1 has its sub-rows at z 1.5 and 2.5.
  return {CentredOffset(place.column, place.columns) * gap, 0,
          depth * static_cast<float>(place.display_row) + CentredOffset(place.sub_row, place.sub_rows) * sub_row_depth};
}

void MatrixPosProvider::Reset() {
  m_unusedPos.clear();
  m_rectPos.clear();
  m_unusedPosNum = m_rowNum = m_max_num = m_org_max_num = 0;
  m_area_offset_start = m_area = m_width = m_height = 0;
}

void MatrixPosProvider::SetAreaOffset(float start, float end) {
  m_area_offset_start = start;
  m_area_offset_end = end;
}

void MatrixPosProvider::AddArea(float area) {
  m_area += area;
  // Solves width * height = area for the fixed ratio: an area of 80 gives a height of 10 and a
  // width of 8.
  m_height = std::sqrt(m_area / kWidthPerHeight);
  m_width = kWidthPerHeight * m_height;
}

void MatrixPosProvider::AddNum(int units) {
  m_org_max_num += units;
  CalcLodMaxNum();
}

void MatrixPosProvider::CalcLodMaxNum() {
  // m_rowNum counts only here, and AddRowNum does not recalculate, so rows have to be added before
  // the last AddNum or level change. At a density of 2, 3 rows and 10 units want 23 rectangles,
  // but 10 at the farthest level.
  m_max_num = m_cur_lod_level == kFarthestLod ? m_org_max_num : m_rowNum + LodDensity(m_cur_lod_level) * m_org_max_num;
}

void MatrixPosProvider::SetLodLevel(int lod_level) {
  if (std::exchange(m_cur_lod_level, lod_level) != lod_level) CalcLodMaxNum();
}

void MatrixPosProvider::LodChanged(int lod_level) {
  m_cur_lod_level = lod_level;
  CalcLodMaxNum();
  UpdateSquareMap();
}

void MatrixPosProvider::UpdateSquareMap() {
  // Without a count the former rectangles stay, and the division below is never by zero.
  if (m_max_num <= 0) return;
  // A cell is twice as high as wide, so its area is 2 * width * width. An area of 80 for 10 cells
  // gives 8 each, hence 2 by 4.
  const float cell_width = std::sqrt(m_area / static_cast<float>(m_max_num) / 2);
  m_rectPos = BlockRect(m_width, m_height, cell_width, 2 * cell_width);
  PartFrontRank(m_rectPos);
  for (RectPosition& rect : m_rectPos) {
    const auto [left, front, right, back] = rect.m_rect;
    // Moves the origin from the front left corner to the centre and turns the front towards
    // positive z. In a block of 8 by 10, the rectangle from 0, 0 to 4, 5 has its centre at x -2, z
    // 2.5.
    rect.m_pos = {(left + right) / 2 - m_width / 2, 0, m_height / 2 - (front + back) / 2};
  }
  // Sorted before the indices are dealt out, so that index 0 is the largest rectangle and the free
  // list runs from large to small.
  SortLargestFirst(m_rectPos);
  m_unusedPos.resize(m_rectPos.size());
  std::iota(m_unusedPos.begin(), m_unusedPos.end(), 0);
}

std::vector<RectPosition> MatrixPosProvider::BlockRect(float width, float height, float cell_width,
                                                       float cell_height) const {
  std::vector<RectPosition> open{MakeRect({0, 0, width, height})};
  std::vector<RectPosition> done;
  // `missing` is the number of rectangles still to be gained: a cut into halves gains one, into
  // thirds two. For 4 wanted it starts at 3, and one cut of each kind brings it to 0. Fewer come
  // back if every piece fits a cell earlier.
  for (int missing = m_max_num - 1; missing > 0 && !open.empty();) {
    const RectPosition whole = open.front();
    open.erase(open.begin());
    // Thirds are barred when one is missing, since they would overshoot the count.
    const bool in_thirds = Engine::Random::Range(0, 2) == 1 && missing > 1;
    // The longer side is cut, unless the width already fits the cell or the height does. With
    // cells of 2 by 4, a piece of 8 by 10 is cut across its height and one of 8 by 5 across its
    // width.
    const bool across_height =
        whole.Width() <= cell_width || (whole.Height() > cell_height && whole.Width() < whole.Height());
    const auto cuts = in_thirds ? std::span<const float>(kThirds) : std::span<const float>(kHalves);
    for (size_t cut = 1; cut < cuts.size(); ++cut) {
      const RectPosition piece = Slice(whole, across_height, cuts[cut - 1], cuts[cut]);
      (piece.Width() <= cell_width && piece.Height() <= cell_height ? done : open).push_back(piece);
    }
    missing -= in_thirds ? 2 : 1;
    SortLargestFirst(open);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

void MatrixPosProvider::SetAtkState(bool attacking) {
  if (attacking) {
    m_hero_height = CellDatas::GetInstance().ReadRowDepth(kHero, m_square_type);
    if (!m_isAtk) m_height += m_hero_height;
  } else {
    if (m_isAtk) m_height -= m_hero_height;
    m_hero_height = 0;
  }
  // Set last, because both branches compare with the former state, so that a repeated call does
  // not change the height twice.
  m_isAtk = attacking;
}

Vector3 MatrixPosProvider::GetUnitPosition(Vector3 near) {
  return m_square_type == ENMU_MATRIX_TYPE::BARBARIAN ? FetchPos(near) : Vector3{};
}

Vector3 MatrixPosProvider::GetUnitPosition(int category) {
  return m_square_type == ENMU_MATRIX_TYPE::BARBARIAN ? FetchPos(category) : Vector3{};
}

Vector3 MatrixPosProvider::FetchPos(Vector3 near) {
  if (m_rectPos.empty()) return {};
  const auto distance = [&](int index) { return Distance(m_rectPos[index].m_pos, near); };
  auto nearest = std::ranges::min_element(m_unusedPos, {}, distance);
  // Falls back to the largest rectangle. If that is taken, find gives the end, and Take then
  // shares it out again.
  if (nearest != m_unusedPos.end() && distance(*nearest) >= kFarthestFetch) nearest = std::ranges::find(m_unusedPos, 0);
  return PointIn(Take(nearest), kNearestJitter, -kDepthJitter, kDepthJitter);
}

Vector3 MatrixPosProvider::FetchPos(int category) {
  if (m_rectPos.empty()) return {};
  // Erasing keeps the free list in order, so its first entry is the largest one left. Cavalry is
  // jittered backwards, the others forwards.
  if (category == kCavalry) return PointIn(Take(m_unusedPos.begin()), kRandomJitter, -kDepthJitter, 0);
  const int drawn = Engine::Random::Range(0, static_cast<int>(m_unusedPos.size()));
  return PointIn(Take(m_unusedPos.begin() + drawn), kRandomJitter, 0, kDepthJitter);
}

const RectPosition& MatrixPosProvider::Take(std::vector<int>::iterator free) {
  if (free == m_unusedPos.end()) return m_rectPos.front();
  const RectPosition& rect = m_rectPos[*free];
  // Only the index is erased, so the reference into m_rectPos stays valid until the next recut or
  // reset.
  m_unusedPos.erase(free);
  return rect;
}

Vector3 MatrixPosProvider::PointIn(const RectPosition& rect, float sideways, float back, float forth) const {
  using Engine::Random::Range;
  // The fixed shift replaces the random one and is not scaled. A `sideways` of 0.25 in a rectangle
  // 2 wide gives -0.5 to 0.5.
  const float x = m_isAtk && rect.m_fixX != 0 ? rect.m_fixX : Range(-sideways, sideways) * rect.Width();
  const float z = Range(back, forth) * rect.Height() + (m_isAtk ? m_hero_height : 0);
  return rect.m_pos + Vector3{x, 0, z};
}

}  // namespace Troop
