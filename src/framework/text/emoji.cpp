/*
 * Both functions run a regular expression over UTF-8 bytes and build a new string with the
 * replacement in place of each match. Each function keeps its own compiled pattern in a local
 * static, built on the first call. The match data belongs to the pattern and is rewritten by every
 * search, so one pattern serves one call at a time.
 */
#include "framework/text/emoji.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "engine/base/error.h"

namespace Framework {
namespace {

constexpr std::string_view kPictograph = R"([\x{1F000}-\x{1F7FF}\x{FFFD}])";

// Digits, '#' and '*' have the Emoji property too, but are emoji only as keycaps.
constexpr std::string_view kEmojiSequence = R"(
    [\#*0-9] \x{FE0F}? \x{20E3}
  | [\x{1F1E6}-\x{1F1FF}]{2}
  | ( (?![\#*0-9]) \p{Emoji} [\x{1F3FB}-\x{1F3FF}]? \x{FE0F}? (?: [\x{E0020}-\x{E007E}]++ \x{E007F} )? )
    (?: \x{200D} (?1) ){0,15}+
)";

/// A compiled pattern that never matches the empty text.
class Pattern {
 public:
  explicit Pattern(std::string_view source) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(),
                               PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_EXTENDED, &error, &offset, nullptr));
    if (!m_code) throw Engine::Error("pattern error {} at offset {}", error, offset);
    pcre2_jit_compile(m_code.get(), PCRE2_JIT_COMPLETE);  // where this fails, the interpreter runs
    m_match.reset(pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
  }

  std::string ReplaceAll(std::string_view text, std::string_view replacement) {
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    std::string result;
    size_t done = 0;
    // Progress depends on matches not being empty, because `done` has to grow. A search error is
    // negative, just like a missing match, so it ends the loop and the rest is copied unchanged. A
    // four-byte emoji after one letter gives the range 1 to 5.
    while (done < text.size() && pcre2_match(m_code.get(), subject, text.size(), done, 0, m_match.get(), nullptr) > 0) {
      const PCRE2_SIZE* range = pcre2_get_ovector_pointer(m_match.get());
      result.append(text, done, range[0] - done).append(replacement);
      done = range[1];
    }
    return result.append(text, done);
  }

 private:
  std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> m_code{nullptr, pcre2_code_free};
  std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> m_match{nullptr, pcre2_match_data_free};
};

}  // namespace

std::string ReplacePictographs(std::string_view text, std::string_view replacement) {
  static Pattern pattern(kPictograph);
  return pattern.ReplaceAll(text, replacement);
}

std::string ReplaceEmojiSequences(std::string_view text, std::string_view replacement) {
  // The flag alternative is tried before the general one, so three regional indicators give two
  // replacements: one for the pair and one for the last.
  static Pattern pattern(kEmojiSequence);
  return pattern.ReplaceAll(text, replacement);
}

}  // namespace Framework
