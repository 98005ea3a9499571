// Finds and masks banned words in what players type, by a general list and a chat list from the scripts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "framework/text/boyer_moore_string_matcher.h"

namespace Client::Utils {

/// Letter case is ignored. Before its list is given, a check finds and masks nothing.
struct BannedWord {
  static void Describe(Engine::Type<BannedWord>& type);

  /// Each list is given once; a second is ignored. Its first entry is a heading, and never matches.
  static void InitBadWord(const std::vector<std::string>& badwords) { Compile(BMStringArray, badwords); }
  static void InitChatWord(const std::vector<std::string>& badwords) { Compile(ChatStringArray, badwords); }
  static bool HasInited() { return BMStringArray || ChatStringArray; }

  static bool ChackHasBannedWord(std::string_view text) { return Occurs(BMStringArray, text); }
  static bool CheckChatHasBannedWord(std::string_view text) { return Occurs(ChatStringArray, text); }

  /// A copy with an asterisk for each UTF-16 unit of each occurrence.
  static std::string CheckBannedWord(std::string_view text) { return Masked(BMStringArray, text); }
  static std::string CheckChatBannedWord(std::string_view text) { return Masked(ChatStringArray, text); }
  /// The same in place.
  static void CheckBannedWord(std::span<char16_t> text) { Mask(BMStringArray, text); }

  /// Replaces each run of two or more asterisks.
  static std::string ReplaceBannedWord(std::string_view origin, std::string_view replacement);

 private:
  using WordList = std::optional<std::vector<BoyerMooreStringMatcher>>;

  static void Compile(WordList& list, const std::vector<std::string>& words);
  static bool Occurs(const WordList& list, std::string_view text);
  static void Mask(const WordList& list, std::span<char16_t> text);
  static std::string Masked(const WordList& list, std::string_view text);

  static inline WordList BMStringArray;
  static inline WordList ChatStringArray;
};

}  // namespace Client::Utils
