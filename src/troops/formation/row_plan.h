// The arithmetic of a formation's shape: how many rows each category gets, and where its blocks stand.
#pragma once

#include <string>
#include <vector>

#include "troops/description/formation_info.h"

namespace Troop {

struct PlannedBlock {
  int category = 0;
  std::string entries;
  int rows = 1;
  int unplaced = 0;  // displayed units that its rows have no room for
};

/// One block of one row for each category, in the order of the text. Throws on a repeated category or unit id.
std::vector<PlannedBlock> PlanBlocks(const FormationInfo& info);

/// Each spare row goes to the block with the most units unplaced, the first on a tie.
void HandOutSpareRows(std::vector<PlannedBlock>& blocks, int spare_rows, ENMU_MATRIX_TYPE type);

/// Puts blocks one behind the other, backward from the formation's root.
class BlockStack {
 public:
  /// `spacing_type` names the layout tables to use.
  explicit BlockStack(ENMU_MATRIX_TYPE spacing_type) : m_spacing_type(spacing_type) {}

  /// Answers how far ahead of the root the block's anchor stands, which is 0 or less.
  float Push(int category, int rows);
  float Depth() const { return m_depth; }

 private:
  ENMU_MATRIX_TYPE m_spacing_type;
  float m_depth = 0;
};

}  // namespace Troop
