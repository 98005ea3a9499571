// The formation info string that scripts describe a formation with: read, planned into row blocks, and shown as rows
// of units at each level of detail, as a new formation is; then merged into counts, as a guardian's and a barbarian's.
#include "support.h"
#include "troops/description/cell_datas.h"
#include "troops/description/formation_info.h"
#include "troops/description/troops_datas.h"
#include "troops/formation/row_plan.h"
#include "troops/rows/matrix_row_info.h"

namespace Fuzz {

using Troop::ENMU_MATRIX_TYPE;

// Writes the nested delimiters from the outside in. With D0 to D3 for the four levels, a block of
// two entries becomes: category D2 entry D1 entry D1 D3, after a head of type D3. Entries and
// blocks are each closed by their delimiter, not parted by it, so the last one has it too.
std::string Info(int type, const std::vector<std::pair<int, std::vector<std::string>>>& blocks) {
  std::string info = std::to_string(type) + Troop::RecordDelimiter(3);
  for (const auto& [category, entries] : blocks) {
    info += std::to_string(category) + Troop::RecordDelimiter(2);
    for (const std::string& entry : entries) info += entry + Troop::RecordDelimiter(1);
    info += Troop::RecordDelimiter(3);
  }
  return info;
}

// Joins the fields with the innermost delimiter, written only between them: {"1", "30", "30"}
// gives 1 D0 30 D0 30. The test is whether the text so far is empty, so an empty field at the
// front leaves no delimiter.
std::string Entry(const std::vector<std::string>& fields) {
  std::string entry;
  for (const std::string& field : fields)
    entry += (entry.empty() ? "" : std::string(1, Troop::RecordDelimiter(0))) + field;
  return entry;
}

std::vector<std::string> Seeds() {
  const std::vector<std::pair<int, std::vector<std::string>>> army{
      {Troop::kInfantry, {Entry({"1", "30", "30"}), Entry({"2", "5", "10"})}},
      {Troop::kCavalry, {Entry({"11", "8", "8"})}},
      {Troop::kSiege, {Entry({"41", "2", "3"})}},
      {Troop::kHero, {Entry({"90001", "1", "1", "hero"})}}};
  std::vector<std::string> seeds;
  for (const ENMU_MATRIX_TYPE type : {ENMU_MATRIX_TYPE::COMMON, ENMU_MATRIX_TYPE::BARBARIAN, ENMU_MATRIX_TYPE::RALLY,
                                      ENMU_MATRIX_TYPE::SHAMAN_GUARDIAN}) {
    seeds.push_back(Info(static_cast<int>(type), army));
  }
  return seeds;
}

/// Layout tables like the scripts' for every kind of formation, for troops of up to `kMostFigures` units a category.
void FileLayouts() {
  constexpr int kMostFigures = 30;
  Troop::TroopsDatas& tables = Troop::TroopsDatas::Instance();
  for (int type = 0; type < Troop::kFormationTypeCount; ++type) {
    for (int category = 0; category < Troop::kCategoryCount; ++category) {
      tables.InitCfgRowData(type, category, 3);
      tables.InitCfgRowWidthData(type, category, 3);
      tables.InitCfgForwardSpacingData(type, category, 1);
      tables.InitCfgBackwardSpacingData(type, category, 0.5f);
      for (int size = 0; size <= kMostFigures; ++size) tables.InitNumberBySumData(type, category, size, size + 1, size);
    }
    // Offsets are filed under type + 1, while the row tables above take the type itself, counted
    // from 0.
    tables.InitOffset(type + 1, "0,0;0.6,0");
  }
  Troop::CellDatas::InitSquareData_S();
}

void Use(const std::string& bytes) {
  // The tables are shared by the whole process, so the comma expression fills them once, on the
  // first input, and later inputs find them ready.
  static const bool filed = (FileLayouts(), true);
  (void)filed;
  const Troop::FormationInfo info(bytes);
  Troop::SquareInfo counts;
  std::vector<int> heroes;
  Troop::MergeFormationInfo(info, counts, heroes);
  // The result is dropped; running the calculation on the decoded counts is the point.
  for (const auto& [category, units] : counts) Troop::SurvivingSlots(units, 30);

  const ENMU_MATRIX_TYPE type = info.Type();
  // Barbarians are only merged into counts, so their seed ends here and never reaches the row
  // plan.
  if (type == ENMU_MATRIX_TYPE::BARBARIAN) return;
  const int most_rows = type == ENMU_MATRIX_TYPE::RALLY ? 7 : 5;
  std::vector<Troop::PlannedBlock> plan = Troop::PlanBlocks(info);
  // A common formation planned as 4 blocks has 5 - 4 = 1 row to hand out; 6 blocks would give -1,
  // and the input ends before any row is built.
  const int spare_rows = most_rows - static_cast<int>(plan.size());
  if (spare_rows < 0) return;
  Troop::HandOutSpareRows(plan, spare_rows, type);
  Troop::BlockStack stack(type);
  for (const Troop::PlannedBlock& planned : plan) {
    Troop::MatrixRowInfo row(planned.entries, planned.rows, planned.category, type);
    stack.Push(row.rowCategory(), row.curRowNumber());
    const Troop::DisplayMap map = row.GetDisplayUnitMap();
    row.GetDisplayUnitNum();
    for (int lod = 0; lod <= Troop::kFarthestLod; ++lod) {
      const Troop::DisplayMap expanded = row.GetExpandedUnitMap(lod);
      for (size_t display_row = 0; display_row < expanded.size(); ++display_row) {
        row.GetSubRowLengths(static_cast<int>(display_row), expanded, lod);
      }
    }
    Troop::MatrixRowInfo::GetDisplayUnitNumberByString(planned.entries, planned.category, type);
    // Comes last, so everything above is asked of the row as it was first built.
    row.UpdateUnitNumber(planned.entries);
  }
}

}  // namespace Fuzz
