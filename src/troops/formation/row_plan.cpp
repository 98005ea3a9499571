/*
 * Plans one row for each category first and then gives spare rows to blocks that still lack room.
 * `BlockStack` turns row counts into distances behind the root.
 */
#include "troops/formation/row_plan.h"

#include <algorithm>

#include "troops/description/cell_datas.h"
#include "troops/rows/matrix_row_info.h"

namespace Troop {
namespace {

// Ten units at 4 a row leave 6, then 2, then 0. A number per row of 0 or less places none.
void FillOneRow(PlannedBlock& block, ENMU_MATRIX_TYPE type) {
  const int per_row = CellDatas::GetInstance().ReadUnitDisplayNumberInRow(block.category, type);
  block.unplaced = block.unplaced > per_row ? block.unplaced - std::max(per_row, 0) : 0;
}

}  // namespace

std::vector<PlannedBlock> PlanBlocks(const FormationInfo& info) {
  const ENMU_MATRIX_TYPE type = info.Type();
  std::vector<PlannedBlock> blocks;
  for (size_t index = 0; index < info.BlockCount(); ++index) {
    const auto [category, entries] = info.Block(index);
    if (std::ranges::count(blocks, category, &PlannedBlock::category) > 0) {
      throw Engine::Error("category {} is in the formation info twice", category);
    }
    const int displayed = MatrixRowInfo::GetDisplayUnitNumberByString(entries, category, type);
    blocks.push_back({category, std::string(entries), 1, displayed});
    FillOneRow(blocks.back(), type);
  }
  return blocks;
}

void HandOutSpareRows(std::vector<PlannedBlock>& blocks, int spare_rows, ENMU_MATRIX_TYPE type) {
  for (; spare_rows > 0; --spare_rows) {
    // With 6 and 5 unplaced at 4 a row, the first spare row leaves 2 and 5, so the second goes to
    // the other block.
    const auto neediest = std::ranges::max_element(blocks, {}, &PlannedBlock::unplaced);
    if (neediest == blocks.end() || neediest->unplaced <= 0) return;
    ++neediest->rows;
    FillOneRow(*neediest, type);
  }
}

// At a row depth of 4 and a backward spacing of 1, two rows answer 1 - 8 = -7, and the next block
// starts from depth 8.
float BlockStack::Push(int category, int rows) {
  const CellDatas& tables = CellDatas::GetInstance();
  m_depth += tables.ReadRowDepth(category, m_spacing_type) * static_cast<float>(rows);
  return tables.ReadUnitRowBackwardSpacingByCategory(category, m_spacing_type) - m_depth;
}

}  // namespace Troop
