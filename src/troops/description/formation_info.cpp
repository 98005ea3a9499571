/*
 * Takes the formation info string apart level by level and applies it to stored counts.
 * FormationInfo cuts the text into a type and blocks, Block separates a category from its entries,
 * and ReadUnitEntries turns those into numbers. Numbers are parsed only when asked for, so a
 * malformed block shows up when it is reached. Until then the pieces are views, and the caller
 * must keep the text alive.
 */
#include "troops/description/formation_info.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/mathf.h"
#include "framework/utils/common.h"

namespace Troop {

using Engine::At;

char RecordDelimiter(int level) {
  using Client::Common;
  static const std::array delimiters{Common::DATA_DELIMITER_LEVEL_0, Common::DATA_DELIMITER_LEVEL_1,
                                     Common::DATA_DELIMITER_LEVEL_2, Common::DATA_DELIMITER_LEVEL_3};
  return At(delimiters, level).front();
}

namespace {

// Says which number of the text is wrong, and for a number that is too large, what would fit.
int ParseField(std::string_view text, std::string_view what) {
  if (const auto number = Engine::TryParse<int32_t>(text)) return *number;
  std::string_view digits = Engine::Trim(text);
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  // Parsing has already failed, so a text of nothing but digits, after one optional sign, must be
  // too large or too small: 2147483648 gets the range message, while 12a or an empty text gets the
  // other.
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    throw Engine::Error("the {} '{}' is out of range ({} to {})", what, text, std::numeric_limits<int32_t>::min(),
                        std::numeric_limits<int32_t>::max());
  }
  throw Engine::Error("the {}: '{}' is not a valid number", what, text);
}

}  // namespace

std::string VisibleSeparators(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c >= '\x01' && c <= '\x04') {
      // Three digits are needed because a Lua decimal escape takes up to three: \1 followed by the
      // digit 5 would be read as \15.
      shown += fmt::format("\\{:03}", static_cast<int>(c));
    } else {
      shown += c;
    }
  }
  return shown;
}

std::vector<std::string_view> SplitRecords(std::string_view text, int level) {
  auto pieces = Engine::Split(text, RecordDelimiter(level));
  // Dropping empty pieces makes a trailing delimiter harmless, but an empty field in the middle
  // vanishes too, and the fields after it move up by one.
  std::erase(pieces, std::string_view());
  return pieces;
}

FormationInfo::FormationInfo(std::string_view text) : m_pieces(SplitRecords(text, 3)) {
  // With at least one piece, Type can read the front and BlockCount cannot fall below 0.
  if (m_pieces.empty()) throw Engine::Error("the formation info is empty");
}

ENMU_MATRIX_TYPE FormationInfo::Type() const {
  return static_cast<ENMU_MATRIX_TYPE>(ParseField(m_pieces.front(), "formation type"));
}

CategoryBlock FormationInfo::Block(size_t index) const {
  // Piece 0 is the formation type, so block 0 is piece 1. An index past the last block throws.
  const auto parts = SplitRecords(m_pieces.at(index + 1), 2);
  if (parts.size() < 2) throw Engine::Error("block {} of the formation info has no entries", index);
  return {ParseField(parts[0], "category"), parts[1]};
}

std::vector<UnitEntry> ReadUnitEntries(std::string_view entries) {
  std::vector<UnitEntry> units;
  for (const std::string_view entry : SplitRecords(entries, 1)) {
    const auto parts = SplitRecords(entry, 0);
    // A fourth part, the label, is allowed and not read.
    if (parts.size() < 3) throw Engine::Error("a unit entry needs an id, a count and a maximum");
    // The id is parsed first so that the messages for the two counts can name the unit.
    const int id = ParseField(parts[0], "unit id");
    units.push_back({id, ParseField(parts[1], fmt::format("count of unit {}", id)),
                     ParseField(parts[2], fmt::format("maximum count of unit {}", id))});
  }
  return units;
}

void WarnOfCountsAboveMaximum(const FormationInfo& info) {
  for (size_t index = 0; index < info.BlockCount(); ++index) {
    const CategoryBlock block = info.Block(index);
    for (const UnitEntry& entry : ReadUnitEntries(block.entries)) {
      if (entry.count <= entry.max_count) continue;
      Engine::Log::Warning("the formation info gives unit {} of category {} a count of {}, above its maximum count {}",
                           entry.id, block.category, entry.count, entry.max_count);
    }
  }
}

// Merges block by block: if one throws, those before it stay merged. Ids that the text does not
// mention keep their earlier counts, and a text without a hero block leaves `heros` alone.
void MergeFormationInfo(const FormationInfo& info, SquareInfo& counts, std::vector<int>& heros) {
  bool heros_replaced = false;
  for (size_t index = 0; index < info.BlockCount(); ++index) {
    const CategoryBlock block = info.Block(index);
    // Parsed before `counts` is touched, so a malformed block adds nothing of its own.
    const std::vector<UnitEntry> entries = ReadUnitEntries(block.entries);
    auto& category = counts.GetOrAdd(block.category);
    for (const UnitEntry& entry : entries) category.Set(entry.id, entry);
    if (block.category != kHero) continue;
    // Only the first hero block clears the list. Ids of a later one go in front, in their own
    // order: 7, 8 and then a block with 9 gives 9, 7, 8.
    if (!std::exchange(heros_replaced, true)) heros.clear();
    std::ranges::transform(entries, std::inserter(heros, heros.begin()), &UnitEntry::id);
  }
}

int SurvivingSlots(const Engine::OrderedMap<int, UnitEntry>& counts, int slots) {
  // 64-bit sums, since several int counts together could overflow an int.
  int64_t current = 0;
  int64_t maximum = 0;
  for (const auto& [id, entry] : counts) {
    current += entry.count;
    maximum += entry.max_count;
  }
  if (maximum == 0) return slots;
  const float share = static_cast<float>(current) / static_cast<float>(maximum);
  // With 250 of 1000 left and 10 slots, the share 0.25 gives 2.5 and so 3 slots. Rounding up keeps
  // a slot as long as the sum is above 0; a negative sum gives 0.
  return std::max(0, Engine::Mathf::CeilToInt(share * static_cast<float>(slots)));
}

}  // namespace Troop
