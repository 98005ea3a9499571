// The unit counts of one row block, and the few units that it shows for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "troops/description/troop_enums.h"

namespace Troop {

/// Display rows of unit ids, one id for each unit shown at the farthest level of detail.
using DisplayMap = std::vector<std::vector<int>>;

class MatrixRowInfo {
 public:
  /// By unit id.
  using Counts = Engine::OrderedMap<int, int>;

  /// A barbarian formation's entries are not read.
  MatrixRowInfo(std::string_view entries, int row_number, int category, ENMU_MATRIX_TYPE formation_type);

  /// Takes new counts; true when the number of display rows changed. Throws on a repeated unit id.
  bool UpdateUnitNumber(std::string_view entries);

  /// Shuffled anew after each change of counts, and the same until the next.
  DisplayMap GetDisplayUnitMap();
  /// The display map with each row lengthened for a nearer level of detail.
  DisplayMap GetExpandedUnitMap(int lod_level);
  int GetDisplayUnitNum();
  int GetDisplayCount(int display_row, const DisplayMap& map) const;
  /// How many slots each sub-row of a display row of the expanded map holds.
  std::vector<int> GetSubRowLengths(int display_row, const DisplayMap& map, int lod_level) const;

  int GetLodRowNumber(int lod_level) const;
  static int GetLodXRowNumber(int lod_level, int farthest_rows);
  static int GetLodXUnitNumber(int lod_level, int farthest_units);
  static Engine::OrderedMap<std::string, int> GetDisplayUnitNumber(int /*lod_level*/) { return {}; }

  /// Saturates.
  static int GetUnitSum(const Counts& counts);
  static int GetRawUnitNumberSum(const Counts& counts, int category, ENMU_MATRIX_TYPE formation_type);
  static int GetDisplayUnitNumberByUnitCount(int count, int category, ENMU_MATRIX_TYPE formation_type);
  static int GetDisplayUnitNumberByString(std::string_view entries, int category, ENMU_MATRIX_TYPE formation_type);
  /// Throws when the layout tables give the category no units per row.
  static int GetRawRowNumberByUnitNumber(int units, int category, ENMU_MATRIX_TYPE formation_type);

  int rowCategory() const { return m_row_category; }
  int& orgRowNumber() { return m_org_row_number; }
  int& curRowNumber() { return m_cur_row_number; }

 private:
  DisplayMap DrawDisplayMap() const;

  Counts m_org_unit_sum;
  Counts m_cur_unit_sum;
  DisplayMap m_last_unit_map;
  int m_row_category;
  ENMU_MATRIX_TYPE m_formation_type;
  int m_org_row_number;
  int m_cur_row_number;  // never more than the planned number
};

}  // namespace Troop
