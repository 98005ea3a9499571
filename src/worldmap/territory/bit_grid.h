// A grid of one bit a point whose rows start on word boundaries, so that fills and scans go a word at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace WorldMap {

class BitGrid {
 public:
  using Word = uint64_t;
  static constexpr int kWordBits = 64;

  /// All bits clear. Neither size may be negative.
  BitGrid(int width, int height);

  /// False outside the grid.
  bool Test(int column, int row) const {
    return column >= 0 && column < m_width && row >= 0 && row < m_height &&
           (m_words[WordIndex(column, row)] & Bit(column)) != 0;
  }

  /// Sets the part of a rectangle, both ends included, that lies inside the grid.
  void Fill(int64_t firstColumn, int64_t firstRow, int64_t lastColumn, int64_t lastRow);

  /// Column c is bit c % 64 of word c / 64; the bits beyond the width are clear.
  std::span<const Word> Row(int row) const { return {m_words.data() + WordIndex(0, row), m_wordsPerRow}; }

  /// Where a point inside the grid is kept.
  static Word Bit(int column) { return Word{1} << (column % kWordBits); }
  size_t WordIndex(int column, int row) const { return row * m_wordsPerRow + column / kWordBits; }

 private:
  int m_width = 0;
  int m_height = 0;
  size_t m_wordsPerRow = 0;
  std::vector<Word> m_words;
};

}  // namespace WorldMap
