/*
 * Turns a row block's entry text into counts per unit id, and those counts into the few rows of
 * ids that stand for them on screen. UpdateUnitNumber stores the counts and empties the kept map;
 * the next GetDisplayUnitMap draws it again by sharing out a budget, fitting the shares into it,
 * shuffling the ids and cutting them into rows. Nearer levels of detail are derived from that same
 * kept map, so changing level does not reshuffle the units. Display numbers and units per row come
 * from the CellDatas tables.
 */
#include "troops/rows/matrix_row_info.h"

#include <algorithm>
#include <climits>

#include "engine/base/random.h"
#include "engine/math/mathf.h"
#include "troops/description/cell_datas.h"
#include "troops/description/formation_info.h"

namespace Troop {
namespace {

namespace Mathf = Engine::Mathf;

// Far beyond any formation; a mistaken layout table must fail rather than exhaust the memory.
constexpr int kMostDisplayedUnits = 10000;

struct Share {
  int id;
  int units;
};

std::vector<Share> SharesLargestFirst(const MatrixRowInfo::Counts& counts, int budget) {
  const auto sum = static_cast<float>(MatrixRowInfo::GetUnitSum(counts));
  std::vector<Share> shares;
  for (const auto& [id, count] : counts) {
    // With no units at all each share is 0, which avoids a division by zero.
    shares.push_back(
        {id, sum == 0 ? 0 : Mathf::RoundToInt(static_cast<float>(count) / sum * static_cast<float>(budget))});
  }
  // Large shares are served first when the budget runs short. The sort is stable, so equal shares
  // keep the order of the counts.
  std::ranges::stable_sort(shares, std::greater(), &Share::units);
  return shares;
}

// A share that no longer fits gets one unit, not the remainder.
void FitIntoBudget(std::vector<Share>& shares, int budget) {
  // The budget counts down as shares are served. Shares 4, 4, 1 on 8 become 4, 4, 0, while 3, 3, 3
  // on 8 become 3, 3, 1, so the total may fall short of the budget but never exceeds it.
  for (Share& share : shares) {
    if (budget <= 0) {
      share.units = 0;
    } else if (share.units > budget || share.units < 1) {
      share.units = 1;
    }
    budget -= share.units;
  }
}

// The largest id is the best unit, and is shown however few there are of it.
void ShowLargestId(std::vector<Share>& shares) {
  const auto largest = std::ranges::max_element(shares, {}, &Share::id);
  // The donor is the first share that still has a unit, so the total stays the same: 4, 4, 0
  // becomes 3, 4, 1 if the last has the largest id.
  const auto donor = std::ranges::find_if(shares, [](const Share& share) { return share.units > 0; });
  // The donor test must come first: with no shares, largest points at the end and must not be
  // read.
  if (donor == shares.end() || largest->units > 0) return;
  --donor->units;
  ++largest->units;
}

std::vector<int> ShuffledIds(const std::vector<Share>& shares) {
  std::vector<int> ids;
  for (const Share& share : shares) ids.insert(ids.end(), static_cast<size_t>(share.units), share.id);
  // Swaps each place, from the last down, with a random one among the first left places, so an id
  // may also stay where it is.
  for (int left = static_cast<int>(ids.size()); left > 1; --left) {
    std::swap(ids[left - 1], ids[Engine::Random::Range(0, left)]);
  }
  return ids;
}

// The last row takes whatever the even ones before it leave.
DisplayMap CutIntoRows(const std::vector<int>& ids, int rows) {
  if (rows <= 0) return {};
  // 10 ids in 3 rows give a step of 3 and rows of 3, 3 and 4. The caller gets rows by rounding up
  // ids over units per row, so step is at most a full row and the even rows cannot run past the
  // end.
  const ptrdiff_t step = Mathf::RoundToInt(static_cast<float>(ids.size()) / static_cast<float>(rows));
  DisplayMap map;
  auto start = ids.begin();
  for (int row = 1; row < rows; ++row, start += step) map.emplace_back(start, start + step);
  map.emplace_back(start, ids.end());
  return map;
}

}  // namespace

MatrixRowInfo::MatrixRowInfo(std::string_view entries, int row_number, int category, ENMU_MATRIX_TYPE formation_type)
    : m_row_category(category),
      m_formation_type(formation_type),
      m_org_row_number(row_number),
      m_cur_row_number(row_number) {
  if (formation_type != ENMU_MATRIX_TYPE::BARBARIAN) UpdateUnitNumber(entries);
}

bool MatrixRowInfo::UpdateUnitNumber(std::string_view entries) {
  m_org_unit_sum.Clear();
  m_cur_unit_sum.Clear();
  // An empty map tells GetDisplayUnitMap to draw a new one.
  m_last_unit_map.clear();
  for (const UnitEntry& entry : ReadUnitEntries(entries)) {
    m_org_unit_sum.Add(entry.id, entry.max_count);
    m_cur_unit_sum.Add(entry.id, entry.count);
  }
  const int units = GetRawUnitNumberSum(m_cur_unit_sum, m_row_category, m_formation_type);
  // Losses can lower the row number, but reinforcements cannot raise it above the planned one.
  const int rows = std::min(GetRawRowNumberByUnitNumber(units, m_row_category, m_formation_type), m_org_row_number);
  return std::exchange(m_cur_row_number, rows) != rows;
}

// Hands out a copy, so callers such as GetExpandedUnitMap can change theirs without touching the
// kept map.
DisplayMap MatrixRowInfo::GetDisplayUnitMap() {
  if (m_last_unit_map.empty()) m_last_unit_map = DrawDisplayMap();
  return m_last_unit_map;
}

DisplayMap MatrixRowInfo::DrawDisplayMap() const {
  const int64_t per_row = CellDatas::GetInstance().ReadUnitDisplayNumberInRow(m_row_category, m_formation_type);
  const int wanted = GetRawUnitNumberSum(m_cur_unit_sum, m_row_category, m_formation_type);
  // The product is taken in 64 bits so that it cannot overflow before the clamp. With 5 units per
  // row, 2 rows and 12 wanted, the budget is 10; with 8 wanted, it is 8.
  const auto budget = static_cast<int>(std::clamp<int64_t>(per_row * m_cur_row_number, 0, std::max(wanted, 0)));
  if (budget > kMostDisplayedUnits) throw Engine::Error("a row block cannot show {} units", budget);

  std::vector<Share> shares = SharesLargestFirst(m_cur_unit_sum, budget);
  FitIntoBudget(shares, budget);
  ShowLargestId(shares);
  const std::vector<int> ids = ShuffledIds(shares);
  // Rows are counted from the ids really drawn, which can be fewer than the budget.
  return CutIntoRows(ids, GetRawRowNumberByUnitNumber(static_cast<int>(ids.size()), m_row_category, m_formation_type));
}

// Repeats each row until it stands copies times, then adds its first id addend times. Row 1, 2
// with 3 copies and an addend of 1 becomes 1, 2, 1, 2, 1, 2, 1.
DisplayMap MatrixRowInfo::GetExpandedUnitMap(int lod_level) {
  DisplayMap map = GetDisplayUnitMap();
  if (lod_level == kFarthestLod) return map;
  const int copies = CellDatas::ReadUnitLodMultiplier(m_row_category, lod_level);
  const int addend = CellDatas::ReadUnitLodAddend(m_row_category, lod_level);
  for (std::vector<int>& row : map) {
    // Inserting a vector's own range into itself is not allowed, so the repeats are read from a
    // copy.
    const std::vector<int> original = row;
    for (int copy = 1; copy < copies; ++copy) row.insert(row.end(), original.begin(), original.end());
    row.insert(row.end(), static_cast<size_t>(addend), original.front());
  }
  return map;
}

int MatrixRowInfo::GetDisplayUnitNum() {
  size_t units = 0;
  for (const std::vector<int>& row : GetDisplayUnitMap()) units += row.size();
  return static_cast<int>(units);
}

int MatrixRowInfo::GetDisplayCount(int display_row, const DisplayMap& map) const {
  return m_row_category == kSiege ? 1 : static_cast<int>(Engine::At(map, display_row).size());
}

std::vector<int> MatrixRowInfo::GetSubRowLengths(int display_row, const DisplayMap& map, int lod_level) const {
  const int count = GetDisplayCount(display_row, map);
  if (m_row_category == kHero) return {count};
  const int sub_rows = GetLodRowNumber(lod_level);
  std::vector<int> lengths;
  // Odd sub-rows take one unit more: 7 units in 2 sub-rows make 3 and 4.
  for (int sub_row = 0; sub_row < sub_rows; ++sub_row) lengths.push_back(count / sub_rows + sub_row % 2);
  return lengths;
}

int MatrixRowInfo::GetLodRowNumber(int lod_level) const { return m_row_category == kSiege ? 1 : LodDensity(lod_level); }

int MatrixRowInfo::GetLodXRowNumber(int lod_level, int farthest_rows) { return LodDensity(lod_level) * farthest_rows; }

int MatrixRowInfo::GetLodXUnitNumber(int lod_level, int farthest_units) {
  // The extra one closes the line at nearer levels: density 2 and 5 units give 11.
  return lod_level == kFarthestLod ? farthest_units : LodDensity(lod_level) * farthest_units + 1;
}

int MatrixRowInfo::GetUnitSum(const Counts& counts) {
  // Summed in 64 bits, so large counts cannot wrap before the clamp.
  int64_t sum = 0;
  for (const auto& [id, count] : counts) sum += count;
  // The open-ended range of a size table stops just short of the largest integer.
  return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX - 1));
}

int MatrixRowInfo::GetRawUnitNumberSum(const Counts& counts, int category, ENMU_MATRIX_TYPE formation_type) {
  return GetDisplayUnitNumberByUnitCount(GetUnitSum(counts), category, formation_type);
}

int MatrixRowInfo::GetDisplayUnitNumberByUnitCount(int count, int category, ENMU_MATRIX_TYPE formation_type) {
  return CellDatas::GetInstance().ReadUnitDisplayNumberByUnitSum(category, count, formation_type);
}

int MatrixRowInfo::GetDisplayUnitNumberByString(std::string_view entries, int category,
                                                ENMU_MATRIX_TYPE formation_type) {
  Counts counts;
  for (const UnitEntry& entry : ReadUnitEntries(entries)) counts.Add(entry.id, entry.count);
  return GetRawUnitNumberSum(counts, category, formation_type);
}

int MatrixRowInfo::GetRawRowNumberByUnitNumber(int units, int category, ENMU_MATRIX_TYPE formation_type) {
  const int per_row = CellDatas::GetInstance().ReadUnitDisplayNumberInRow(category, formation_type);
  // Also keeps the division below from dividing by zero.
  if (per_row <= 0) throw Engine::Error("the layout tables give category {} no units per row", category);
  // Rounds up: with 5 per row, 10 units take 2 rows, 11 take 3 and 0 take none.
  return units / per_row + (units % per_row > 0 ? 1 : 0);
}

}  // namespace Troop
