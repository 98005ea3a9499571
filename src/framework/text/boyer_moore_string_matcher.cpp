/*
 * Searches UTF-16 text for one pattern by the Boyer-Moore method, ignoring case. The constructor
 * lowers the pattern and builds two shift tables from it; `Find` compares from the pattern's end
 * backwards and uses the tables to skip starts that cannot match. Testing and masking both rest on
 * `Find`, which gives the start of the next occurrence or -1. An accurate search also demands a
 * boundary on both sides.
 */
#include "framework/text/boyer_moore_string_matcher.h"

#include <utf8proc.h>

#include <algorithm>

namespace Client::Utils {
namespace {

constexpr char16_t kMask = u'*';

// Works unit by unit, so positions in the lowered text and the original agree. Characters made of
// surrogate pairs are therefore compared exactly.
char16_t Lower(char16_t c) { return static_cast<char16_t>(utf8proc_tolower(c)); }

/// For each position, the length of the longest common suffix of the pattern up to there and the whole pattern.
std::vector<ptrdiff_t> SuffixLengths(std::u16string_view pattern) {
  // For `abab` the result is 0, 2, 0, 4. The pattern must not be empty, because the last entry is
  // written at once.
  const ptrdiff_t last = std::ssize(pattern) - 1;
  std::vector<ptrdiff_t> lengths(pattern.size());
  lengths[last] = last + 1;
  // The pattern between `left` (excluded) and `right` is known to equal its own suffix.
  ptrdiff_t left = last;
  ptrdiff_t right = 0;
  for (ptrdiff_t i = last - 1; i >= 0; --i) {
    // Within the known stretch the earlier result is reused, unless it reaches the edge and the
    // match might go on beyond it.
    if (i > left && lengths[i + last - right] < i - left) {
      lengths[i] = lengths[i + last - right];
      continue;
    }
    left = std::min(left, i);
    right = i;
    while (left >= 0 && pattern[left] == pattern[left + last - right]) --left;
    lengths[i] = right - left;
  }
  return lengths;
}

bool StandsAlone(std::u16string_view text, ptrdiff_t start, ptrdiff_t end) {
  return (start == 0 || BoyerMooreStringMatcher::CheckWord(text[start - 1])) &&
         (end == std::ssize(text) || BoyerMooreStringMatcher::CheckWord(text[end]));
}

}  // namespace

BoyerMooreStringMatcher::BoyerMooreStringMatcher(std::u16string_view tmpStr) : m_pattern(tmpStr) {
  // An empty pattern leaves both tables empty, and `Find` returns before it reads them.
  if (m_pattern.empty()) return;
  std::ranges::transform(m_pattern, m_pattern.begin(), Lower);
  BuildBadCharacterShifts();
  BuildGoodSuffixShifts();
}

// True for a character that may border a word, not for one that belongs to it. An underscore is
// punctuation and so a border, while a digit is not.
bool BoyerMooreStringMatcher::CheckWord(char16_t c) {
  constexpr char16_t kNextLine = 0x85;
  // These controls lie outside the category run tested below, so they need a test of their own.
  const bool isSpacingControl = (c >= u'\t' && c <= u'\r') || c == kNextLine;
  // The categories of punctuation, symbols and separators are numbered in one run.
  const utf8proc_category_t category = utf8proc_category(c);
  return isSpacingControl || (category >= UTF8PROC_CATEGORY_PC && category <= UTF8PROC_CATEGORY_ZP) || IsChinese(c);
}

bool BoyerMooreStringMatcher::TryMatch(std::u16string_view text, bool Accurate) const {
  return Find(text, 0, Accurate) >= 0;
}

void BoyerMooreStringMatcher::CheckAndRePlace(std::span<char16_t> text, bool Accurate) const {
  const std::u16string_view view(text.data(), text.size());
  // The view shares its memory with `text`, so later searches see the asterisks already written:
  // masking `aa` in `aaa` gives `**a`.
  for (ptrdiff_t at = Find(view, 0, Accurate); at >= 0; at = Find(view, at + goodSuffixShifts[0], Accurate)) {
    std::fill_n(text.begin() + at, m_pattern.size(), kMask);
  }
}

// Afterwards the matcher acts like one with an empty pattern and finds nothing.
void BoyerMooreStringMatcher::UnLoad() {
  m_pattern.clear();
  badCharactorShifts.clear();
  goodSuffixShifts.clear();
}

void BoyerMooreStringMatcher::BuildBadCharacterShifts() {
  ptrdiff_t toEnd = std::ssize(m_pattern);
  // A later occurrence overwrites an earlier one, leaving the distance from the last occurrence to
  // the end: for `abab`, `a` gets 1 and `b` gets 0.
  for (const char16_t c : m_pattern) badCharactorShifts[c] = --toEnd;
}

void BoyerMooreStringMatcher::BuildGoodSuffixShifts() {
  const ptrdiff_t last = std::ssize(m_pattern) - 1;
  const std::vector<ptrdiff_t> suffixes = SuffixLengths(m_pattern);
  goodSuffixShifts.assign(m_pattern.size(), last + 1);
  // Prefixes that are also suffixes are met longest first, which gives the smallest shift. `next`
  // only moves forward, so that shift is kept.
  for (ptrdiff_t i = last, next = 0; i >= 0; --i) {
    const bool isPrefix = suffixes[i] == i + 1;
    while (isPrefix && next < last - i) goodSuffixShifts[next++] = last - i;
  }
  // As `i` rises the shift falls, so the last write to an entry is the smallest. For `abab` the
  // table ends as 2, 2, 4, 1.
  for (ptrdiff_t i = 0; i < last; ++i) goodSuffixShifts[last - suffixes[i]] = last - i;
}

ptrdiff_t BoyerMooreStringMatcher::BadCharacterShift(char16_t c) const {
  const auto found = badCharactorShifts.find(c);
  return found == badCharactorShifts.end() ? std::ssize(m_pattern) : found->second;
}

ptrdiff_t BoyerMooreStringMatcher::Find(std::u16string_view text, ptrdiff_t start, bool accurate) const {
  const ptrdiff_t length = std::ssize(m_pattern);
  if (length == 0) return -1;
  // The sizes are signed, so a text shorter than the pattern gives a negative limit and the loop
  // does not run.
  while (start <= std::ssize(text) - length) {
    ptrdiff_t at = length - 1;
    while (at >= 0 && m_pattern[at] == Lower(text[start + at])) --at;
    if (at >= 0) {
      // The second value can be negative: `abab` against `aaab` fails at 1, where it is 1 - 4 + 1
      // + 1 = -1. The good suffix shift of 2 wins, and being at least 1 it keeps the search
      // moving.
      start += Max(goodSuffixShifts[at], BadCharacterShift(Lower(text[start + at])) - length + 1 + at);
    } else if (accurate && !StandsAlone(text, start, start + length)) {
      // Entry 0 is the smallest distance at which the pattern can overlap itself, so a rejected
      // occurrence does not hide one that overlaps it.
      start += goodSuffixShifts[0];
    } else {
      return start;
    }
  }
  return -1;
}

}  // namespace Client::Utils
