#include "troops/description/formation_info.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/base/text.h"
#include "engine/math/mathf.h"
#include "framework/utils/common.h"

namespace Troop {

using Engine::At;
using Engine::Parse;

char RecordDelimiter(int level) {
  using Client::Common;
  static const std::array delimiters{Common::DATA_DELIMITER_LEVEL_0, Common::DATA_DELIMITER_LEVEL_1,
                                     Common::DATA_DELIMITER_LEVEL_2, Common::DATA_DELIMITER_LEVEL_3};
  return At(delimiters, level).front();
}

std::vector<std::string_view> SplitRecords(std::string_view text, int level) {
  auto pieces = Engine::Split(text, RecordDelimiter(level));
  std::erase(pieces, std::string_view());
  return pieces;
}

FormationInfo::FormationInfo(std::string_view text) : m_pieces(SplitRecords(text, 3)) {
  if (m_pieces.empty()) throw Engine::Error("the formation info is empty");
}

ENMU_MATRIX_TYPE FormationInfo::Type() const { return static_cast<ENMU_MATRIX_TYPE>(Parse<int>(m_pieces.front())); }

CategoryBlock FormationInfo::Block(size_t index) const {
  const auto parts = SplitRecords(m_pieces.at(index + 1), 2);
  if (parts.size() < 2) throw Engine::Error("block {} of the formation info has no entries", index);
  return {Parse<int>(parts[0]), parts[1]};
}

std::vector<UnitEntry> ReadUnitEntries(std::string_view entries) {
  std::vector<UnitEntry> units;
  for (const std::string_view entry : SplitRecords(entries, 1)) {
    const auto parts = SplitRecords(entry, 0);
    if (parts.size() < 3) throw Engine::Error("a unit entry needs an id, a count and a maximum");
    units.push_back({Parse<int>(parts[0]), Parse<int>(parts[1]), Parse<int>(parts[2])});
  }
  return units;
}

void MergeFormationInfo(const FormationInfo& info, SquareInfo& counts, std::vector<int>& heros) {
  bool heros_replaced = false;
  for (size_t index = 0; index < info.BlockCount(); ++index) {
    const CategoryBlock block = info.Block(index);
    const std::vector<UnitEntry> entries = ReadUnitEntries(block.entries);
    auto& category = counts.GetOrAdd(block.category);
    for (const UnitEntry& entry : entries) category.Set(entry.id, entry);
    if (block.category != kHero) continue;
    if (!std::exchange(heros_replaced, true)) heros.clear();
    std::ranges::transform(entries, std::inserter(heros, heros.begin()), &UnitEntry::id);
  }
}

int SurvivingSlots(const Engine::OrderedMap<int, UnitEntry>& counts, int slots) {
  int64_t current = 0;
  int64_t maximum = 0;
  for (const auto& [id, entry] : counts) {
    current += entry.count;
    maximum += entry.max_count;
  }
  if (maximum == 0) return slots;
  const float share = static_cast<float>(current) / static_cast<float>(maximum);
  return std::max(0, Engine::Mathf::CeilToInt(share * static_cast<float>(slots)));
}

}  // namespace Troop
