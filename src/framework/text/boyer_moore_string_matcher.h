// Finds and masks one word in UTF-16 text, whatever its letter case.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Client::Utils {

/// With `Accurate`, an occurrence counts only between word boundaries. The empty word occurs nowhere.
class BoyerMooreStringMatcher {
 public:
  /// The CJK ideographs, which count as word boundaries; the upper end is excluded.
  static constexpr char16_t dstringmin = 0x4E00;
  static constexpr char16_t dstringmax = 0x9FFF;

  explicit BoyerMooreStringMatcher(std::u16string_view tmpStr);

  /// Whether `c` is a word boundary: white space, a symbol, punctuation or an ideograph.
  static bool CheckWord(char16_t c);
  static bool IsChinese(char16_t c) { return c >= dstringmin && c < dstringmax; }
  static ptrdiff_t Max(ptrdiff_t a, ptrdiff_t b) { return a > b ? a : b; }

  /// The word in lower case.
  const std::u16string& Pattern() const { return m_pattern; }

  bool TryMatch(std::u16string_view text, bool Accurate) const;

  /// Overwrites each occurrence with asterisks as it is found, so one that overlaps an earlier one stays.
  void CheckAndRePlace(std::span<char16_t> text, bool Accurate) const;

  /// Drops the word and its tables.
  void UnLoad();

 private:
  void BuildBadCharacterShifts();
  void BuildGoodSuffixShifts();
  ptrdiff_t BadCharacterShift(char16_t c) const;

  /// The first occurrence at or after `start`, or -1.
  ptrdiff_t Find(std::u16string_view text, ptrdiff_t start, bool accurate) const;

  std::u16string m_pattern;
  std::unordered_map<char16_t, ptrdiff_t> badCharactorShifts;
  std::vector<ptrdiff_t> goodSuffixShifts;
};

}  // namespace Client::Utils
