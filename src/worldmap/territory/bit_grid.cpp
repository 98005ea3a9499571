/*
 * Sizes the grid in whole words per row, so a width of 65 takes two, and fills rectangles by
 * OR-ing one mask per word column into each row.
 */
#include "worldmap/territory/bit_grid.h"

#include <algorithm>

namespace WorldMap {

BitGrid::BitGrid(int width, int height)
    : m_width(width),
      m_height(height),
      m_wordsPerRow((static_cast<size_t>(width) + kWordBits - 1) / kWordBits),
      m_words(m_wordsPerRow * height) {}

void BitGrid::Fill(int64_t firstColumn, int64_t firstRow, int64_t lastColumn, int64_t lastRow) {
  firstColumn = std::max<int64_t>(firstColumn, 0);
  firstRow = std::max<int64_t>(firstRow, 0);
  lastColumn = std::min<int64_t>(lastColumn, m_width - 1);
  lastRow = std::min<int64_t>(lastRow, m_height - 1);
  if (firstColumn > lastColumn) return;

  constexpr Word kAll = ~Word{0};
  const int64_t firstWord = firstColumn / kWordBits;
  const int64_t lastWord = lastColumn / kWordBits;
  for (int64_t word = firstWord; word <= lastWord; ++word) {
    Word mask = kAll;
    if (word == firstWord) mask &= kAll << (firstColumn % kWordBits);
    // Columns 60 to 70 set bits 60 to 63 of word 0 and, with a shift of 57, bits 0 to 6 of word 1.
    // The clamping above keeps both shifts within 0 to 63.
    if (word == lastWord) mask &= kAll >> (kWordBits - 1 - lastColumn % kWordBits);
    for (int64_t row = firstRow; row <= lastRow; ++row) m_words[row * m_wordsPerRow + word] |= mask;
  }
}

}  // namespace WorldMap
