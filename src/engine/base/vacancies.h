// Which places of a table are free, lowest first.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// The free places of a table that only grows, handed out lowest first. A crowd made where another went then lies in
/// the order in which it was made, however the other went; taken last gone first, it would lie backwards, and ever more
/// scattered with every crowd before it. Both take constant time, but for a look over one bit in 4,096 of the table.
class Vacancies {
 public:
  bool Empty() const { return m_count == 0; }
  size_t Count() const { return m_count; }

  void Add(size_t place) {
    const size_t word = place / kBits;
    if (word >= m_words.size()) {
      m_words.resize(word + 1);
      m_summary.resize(word / kBits + 1);
    }
    const uint64_t bit = uint64_t{1} << (place % kBits);
    if (m_words[word] & bit) return;
    m_words[word] |= bit;
    m_summary[word / kBits] |= uint64_t{1} << (word % kBits);
    m_lowest = std::min(m_lowest, word / kBits);
    ++m_count;
  }

  /// Not while `Empty()`.
  size_t TakeLowest() {
    while (m_summary[m_lowest] == 0) ++m_lowest;
    const size_t word = m_lowest * kBits + static_cast<size_t>(std::countr_zero(m_summary[m_lowest]));
    const auto bit = static_cast<size_t>(std::countr_zero(m_words[word]));
    m_words[word] &= m_words[word] - 1;
    if (m_words[word] == 0) m_summary[m_lowest] &= m_summary[m_lowest] - 1;
    --m_count;
    return word * kBits + bit;
  }

 private:
  static constexpr size_t kBits = 64;

  std::vector<uint64_t> m_words;    // a bit for each place, set where it is free
  std::vector<uint64_t> m_summary;  // a bit for each word, set where it has a free place
  size_t m_lowest = 0;              // no summary word below this one has a bit set
  size_t m_count = 0;
};

}  // namespace Engine
