/*
 * Copies the rows of TroopsDatas into arrays indexed by formation type and then by category or
 * hero slot, and answers layout questions from them. InitSquareData has to run before the size and
 * hero readers, which throw on empty arrays. The asset paths are separate: InitUnitPrefabDict_S
 * fills them from a delimited text, and they can be read without the layout tables. All of it
 * lives in the one shared instance.
 */
#include "troops/description/cell_datas.h"

#include <algorithm>
#include <climits>
#include <span>

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "troops/description/formation_info.h"
#include "troops/description/troops_datas.h"

namespace Troop {
namespace {

using Engine::At;

constexpr int kLastRegularType = 20;
constexpr int kFirstSpecialType = 101;
// Entry 0 belongs to type 101 and the sixteenth and last to type 116, so the order must not
// change.
constexpr std::array kSpecialCategories{kInfantry, kInfantry, kArchery, kArchery, kInfantry, kInfantry,
                                        kCavalry,  kCavalry,  kCavalry, kCavalry, kArchery,  kArchery,
                                        kInfantry, kInfantry, kArchery, kArchery};

// Turns a unit type into the category whose row size applies. Types 1 to 20 go through
// CategoryOfUnitType and 101 to 116 through the table: 107 reads entry 6, which is cavalry.
// Everything else but 0, such as 50, 117 or a negative number, counts as a hero.
int DisplayCategory(int unit_type) {
  if (unit_type == 0) return kInfantry;
  if (unit_type > 0 && unit_type <= kLastRegularType) return CategoryOfUnitType(unit_type);
  const bool special = unit_type >= kFirstSpecialType && unit_type - kFirstSpecialType < std::ssize(kSpecialCategories);
  return special ? kSpecialCategories[unit_type - kFirstSpecialType] : kHero;
}

// A group that the table lacks gives an empty span, so the copying loops simply do nothing for it.
template <class Row>
std::span<const Row> RowsOf(const TroopsDatas::Grouped<Row>& table, int group) {
  const auto* rows = table.Find(group);
  return rows ? std::span<const Row>(*rows) : std::span<const Row>();
}

// Resets the item at `index`, growing the list if needed but never shrinking it. On a second copy,
// the types not yet reached therefore keep their old values. The reference lasts until the same
// list next grows.
template <class Item>
Item& Renewed(std::vector<Item>& items, int index) {
  items.resize(std::max(items.size(), static_cast<size_t>(index) + 1));
  return items[index] = Item();
}

// The four tables are independent: a category with no row in one of them keeps 0 for that size. If
// a category has several rows in one table, the last wins.
void CopySizes(const TroopsDatas& source, int group, std::span<CellData> categories) {
  for (const auto& row : RowsOf(source.dicRowData, group)) At(categories, row.type).m_max_number_in_row = row.num;
  for (const auto& row : RowsOf(source.dicRowWidthData, group)) At(categories, row.type).m_row_width = row.numRowWidth;
  for (const auto& row : RowsOf(source.dicForwardSpacingData, group)) {
    At(categories, row.type).m_foward_spacing = row.spacing;
  }
  for (const auto& row : RowsOf(source.dicBackward_spacingData, group)) {
    At(categories, row.type).m_backward_spacing = row.spacing;
  }
}

// A formation type with no rows at all is accepted and then shows 0 units for any sum. As soon as
// there is one row, each category must have at least one.
void CopyNumbersBySum(std::span<const DatabyNumberbySum> rows, std::span<CellData> categories) {
  if (rows.empty()) return;
  std::array<std::vector<CellNumByTotalData>, kCategoryCount> ranges;
  for (const DatabyNumberbySum& row : rows) {
    // A maximum of 0 or less means an open range. The upper end is excluded, so INT_MAX itself
    // still falls outside.
    At(ranges, row.type).push_back({row.range, row.rangeMax > 0 ? row.rangeMax : INT_MAX, row.num});
  }
  for (int category = 0; category < kCategoryCount; ++category) {
    if (ranges[category].empty()) throw Engine::Error("the number-by-sum table lacks category {}", category);
    categories[category].m_number_by_sum_array = std::move(ranges[category]);
  }
}

// Each offset spills into the next slot, so the one after the last given repeats it.
void CopyHeroOffsets(std::span<const MatrixOffset> offsets, std::span<HeroOffsetItem> slots) {
  for (const MatrixOffset& offset : offsets) {
    const HeroOffsetItem item{offset.type, offset.x_offset, offset.z_offset};
    // The slot index is one below the type. Subtracting in long long keeps the lowest int from
    // overflowing before At checks the index.
    At(slots, offset.type - 1LL) = item;
    // Works for offsets in ascending order: type 1 fills slots 0 and 1, then type 2 overwrites
    // slot 1 and fills slot 2. In the reverse order, the spill of type 1 would replace the offset
    // of type 2. A spilled item keeps the type of its source.
    if (offset.type < HeroOffsetData::kSlots) slots[offset.type] = item;
  }
}

}  // namespace

void HeroOffsetItem::Describe(Engine::Type<HeroOffsetItem>& type) {
  type.Field("m_type", &HeroOffsetItem::m_type, Engine::kVisibleToLua)
      .Field("m_x_offset", &HeroOffsetItem::m_x_offset, Engine::kVisibleToLua)
      .Field("m_z_offset", &HeroOffsetItem::m_z_offset, Engine::kVisibleToLua);
}

void CellDatas::Describe(Engine::Type<CellDatas>& type) {
  type.Static("GetInstance", &CellDatas::GetInstance)
      .Static("InitSquareData_S", &CellDatas::InitSquareData_S)
      .Static("InitUnitPrefabDict_S", &CellDatas::InitUnitPrefabDict_S)
      .Method("InitSquareData", &CellDatas::InitSquareData)
      .Method("ReadUnitPrefabPathByType", &CellDatas::ReadUnitPrefabPathByType)
      .Method("ReadUnitDisplayNumberInRow", &CellDatas::ReadUnitDisplayNumberInRow)
      .Method("ReadUnitRowWidthByCategory", &CellDatas::ReadUnitRowWidthByCategory)
      .Method("ReadUnitRowForwardSpacingByCategory", &CellDatas::ReadUnitRowForwardSpacingByCategory)
      .Method("ReadUnitRowBackwardSpacingByCategory", &CellDatas::ReadUnitRowBackwardSpacingByCategory)
      .Method("ReadUnitDisplayNumberByUnitSum", &CellDatas::ReadUnitDisplayNumberByUnitSum)
      .Method("ReadHeroOffset", &CellDatas::ReadHeroOffset)
      .Method("ReadUnitLodMultiplier",
              [](CellDatas& /*self*/, int category, int level) { return ReadUnitLodMultiplier(category, level); })
      .Method("ReadUnitLodAddend",
              [](CellDatas& /*self*/, int category, int level) { return ReadUnitLodAddend(category, level); });
}

void CellDatas::InitSquareData() {
  const TroopsDatas& source = TroopsDatas::Instance();
  for (int type = 0; type < kFormationTypeCount; ++type) {
    // A fresh item, so that nothing from an earlier copy survives where the source now has no row.
    MatrixData& data = Renewed(m_square_data_array, type);
    data.m_square_type = type;
    CopySizes(source, type, data.m_unit_data);
    CopyNumbersBySum(RowsOf(source.dicNumberbySumData, type), data.m_unit_data);

    HeroOffsetData& heroes = Renewed(m_hero_data_array, type);
    // The hero offsets are grouped from 1 while the other tables are grouped from 0: type 0 takes
    // its offsets from group 1. The array is still indexed by the plain type.
    heroes.m_square_type = type + 1;
    CopyHeroOffsets(RowsOf(source.dicSquareOffset, heroes.m_square_type), heroes.m_heroOffset_data);
  }
}

void CellDatas::InitUnitPrefabDict_S(std::string_view info) {
  auto& paths = GetInstance().m_unit_prefab_dict;
  // Cleared before parsing, so a text that fails midway leaves only the paths read up to then.
  paths.Clear();
  for (const std::string_view pair : SplitRecords(info, 1)) {
    const auto parts = SplitRecords(pair, 0);
    const int id = Engine::Parse<int>(At(parts, 0));
    // A record without a path has one part and is skipped, as is one with more than two. Its id is
    // parsed first all the same, so a malformed id throws even there.
    if (parts.size() == 2 && !paths.Contains(id)) paths.Add(id, std::string(parts[1]));
  }
}

std::string CellDatas::ReadUnitPrefabPathByType(int type) const {
  const std::string* path = m_unit_prefab_dict.Find(type);
  return path ? *path : std::string();
}

// The common way to the per-category data. The empty check comes first to give a missing
// InitSquareData its own message, not an index error.
const CellData& CellDatas::Read(int category, ENMU_MATRIX_TYPE formationType) const {
  if (m_square_data_array.empty()) throw Engine::Error("the layout tables are read before InitSquareData_S");
  return At(At(m_square_data_array, static_cast<int>(formationType)).m_unit_data, category);
}

// The one size reader that takes a unit type; the others hand their category straight to Read.
int CellDatas::ReadUnitDisplayNumberInRow(int unit_type, ENMU_MATRIX_TYPE formationType) const {
  return Read(DisplayCategory(unit_type), formationType).m_max_number_in_row;
}

float CellDatas::ReadUnitRowWidthByCategory(int category, ENMU_MATRIX_TYPE formationType) const {
  return Read(category, formationType).m_row_width;
}

float CellDatas::ReadUnitRowForwardSpacingByCategory(int category, ENMU_MATRIX_TYPE formationType) const {
  return Read(category, formationType).m_foward_spacing;
}

float CellDatas::ReadUnitRowBackwardSpacingByCategory(int category, ENMU_MATRIX_TYPE formationType) const {
  return Read(category, formationType).m_backward_spacing;
}

float CellDatas::ReadRowDepth(int category, ENMU_MATRIX_TYPE formationType) const {
  const CellData& data = Read(category, formationType);
  return data.m_foward_spacing + data.m_backward_spacing;
}

int CellDatas::ReadUnitDisplayNumberByUnitSum(int unit_category, int number, ENMU_MATRIX_TYPE formationType) const {
  // The first range that fits wins, in table order. The lower end belongs to the range and the
  // upper does not: of 1 to 100 and 100 to 200, a sum of 100 takes the second.
  for (const CellNumByTotalData& range : Read(unit_category, formationType).m_number_by_sum_array) {
    if (range.m_low_end <= number && number < range.m_up_end) return range.number;
  }
  return 0;
}

HeroOffsetItem CellDatas::ReadHeroOffset(int type, ENMU_MATRIX_TYPE formationType) const {
  return At(At(m_hero_data_array, static_cast<int>(formationType)).m_heroOffset_data, type - 1LL);
}

// Heroes get 1 here and an addend of 0, so n hero ids show n heroes at any level that uses the
// formula.
int CellDatas::ReadUnitLodMultiplier(int unit_category, int lod_level) {
  return unit_category == kHero ? 1 : LodDensity(lod_level);
}

}  // namespace Troop
