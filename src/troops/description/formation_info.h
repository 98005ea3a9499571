// Reads the formation info string, the one line of text in which scripts describe a formation:
//
//     type L3 { category L2 { id L0 count L0 maximum [L0 label] L1 } L3 }
//
// L0 to L3 are the record delimiters of `Common`. Every reader throws on text that is malformed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "troops/description/troop_enums.h"

namespace Troop {

/// The pieces between the record delimiters of one level, without the empty ones. They point into `text`.
std::vector<std::string_view> SplitRecords(std::string_view text, int level);
char RecordDelimiter(int level);
/// The text with each delimiter written as a Lua escape, "\\001" to "\\004", so that a logged text can be pasted
/// into a script.
std::string VisibleSeparators(std::string_view text);

struct CategoryBlock {
  int category = 0;
  std::string_view entries;
};

struct UnitEntry {
  int id = 0;
  int count = 0;
  int max_count = 0;
};

/// Blocks are read one at a time, so that a reader has dealt with those before a malformed one. Points into its text.
class FormationInfo {
 public:
  explicit FormationInfo(std::string_view text);

  ENMU_MATRIX_TYPE Type() const;
  size_t BlockCount() const { return m_pieces.size() - 1; }
  CategoryBlock Block(size_t index) const;

 private:
  std::vector<std::string_view> m_pieces;
};

std::vector<UnitEntry> ReadUnitEntries(std::string_view entries);

/// Logs a warning for each unit entry whose count is above its maximum count. Throws as `ReadUnitEntries` does.
void WarnOfCountsAboveMaximum(const FormationInfo& info);

/// The counts of a formation whose slots are authored: category, then unit id.
using SquareInfo = Engine::OrderedMap<int, Engine::OrderedMap<int, UnitEntry>>;

/// Later entries replace earlier ones of the same id; a text with heroes replaces `heros`.
void MergeFormationInfo(const FormationInfo& info, SquareInfo& counts, std::vector<int>& heros);

/// How many of `slots` the counts of one category keep: their share, rounded up. All, if the maximums sum to 0.
int SurvivingSlots(const Engine::OrderedMap<int, UnitEntry>& counts, int slots);

}  // namespace Troop
