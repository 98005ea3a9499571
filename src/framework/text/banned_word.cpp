/*
 * Turns each word list into matchers once, then tests or masks text with them. Text from scripts
 * arrives as UTF-8, is searched as UTF-16 and is turned back after masking. A separate step can
 * then swap the asterisks for other wording.
 */
#include "framework/text/banned_word.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "framework/text/utf16.h"

namespace Client::Utils {

void BannedWord::Describe(Engine::Type<BannedWord>& type) {
  type.Static("InitBadWord", &InitBadWord)
      .Static("InitChatWord", &InitChatWord)
      .Static("HasInited", &HasInited)
      .Static("ChackHasBannedWord", &ChackHasBannedWord)
      .Static("CheckChatHasBannedWord", &CheckChatHasBannedWord)
      .Static("CheckBannedWord", Engine::Pick<std::string_view>(&CheckBannedWord))
      .Static("CheckChatBannedWord", &CheckChatBannedWord)
      .Static("ReplaceBannedWord", &ReplaceBannedWord);
}

void BannedWord::Compile(WordList& list, const std::vector<std::string>& words) {
  if (list) return;
  // Filled before the loop, so a list without usable words still counts as given. From `title`,
  // `foo` and an empty entry, only `foo` gets a matcher.
  list.emplace();
  for (size_t i = 1; i < words.size(); ++i) {
    if (!words[i].empty()) list->emplace_back(Framework::ToUtf16(words[i]));
  }
}

bool BannedWord::Occurs(const WordList& list, std::string_view text) {
  const std::u16string units = Framework::ToUtf16(text);
  // With `false` a word also counts inside a longer one: `cat` is found in `concatenate`.
  return list && std::ranges::any_of(*list, [&](const auto& word) { return word.TryMatch(units, false); });
}

void BannedWord::Mask(const WordList& list, std::span<char16_t> text) {
  if (!list) return;
  // The words work in order on the same text: with `ab` before `bc`, `abc` becomes `**c`, where
  // `bc` no longer occurs.
  for (const BoyerMooreStringMatcher& word : *list) word.CheckAndRePlace(text, false);
}

std::string BannedWord::Masked(const WordList& list, std::string_view text) {
  std::u16string units = Framework::ToUtf16(text);
  Mask(list, units);
  return Framework::ToUtf8(units);
}

std::string BannedWord::ReplaceBannedWord(std::string_view origin, std::string_view replacement) {
  std::string result;
  // With `#` as the replacement, `a***b*c` becomes `a#b*c`. Only the rest of `origin` is searched,
  // so asterisks in the replacement are not replaced in turn.
  for (size_t run = origin.find("**"); run != std::string_view::npos; run = origin.find("**")) {
    result.append(origin, 0, run).append(replacement);
    // A run that reaches the end yields `npos`, which is cut down to the size.
    origin.remove_prefix(std::min(origin.find_first_not_of('*', run), origin.size()));
  }
  return result.append(origin);
}

}  // namespace Client::Utils
