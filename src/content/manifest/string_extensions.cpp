/*
 * Parses single numbers and lists of them; `IntArrayValue` cuts its text with `NonEmptyPieces` and
 * parses what is left.
 */
#include "content/manifest/string_extensions.h"

#include <algorithm>
#include <limits>

namespace Ostrel::StringExtensions {

int32_t IntValue(std::string_view s) { return Engine::TryParse<int32_t>(s).value_or(0); }
uint32_t UIntValue(std::string_view s) { return Engine::TryParse<uint32_t>(s).value_or(0); }
uint64_t ULongValue(std::string_view s) { return Engine::TryParse<uint64_t>(s).value_or(0); }

uint8_t ByteValue(std::string_view s) {
  const uint32_t value = UIntValue(s);
  // 300 reads as 0 here, where a plain cast would wrap it to 44.
  return value <= std::numeric_limits<uint8_t>::max() ? value : 0;
}

std::vector<int32_t> IntArrayValue(std::string_view s, std::string_view split) {
  std::vector<int32_t> values;
  for (const std::string_view piece : NonEmptyPieces(s, split)) values.push_back(Engine::Parse<int32_t>(piece));
  return values;
}

std::vector<std::string_view> NonEmptyPieces(std::string_view s, std::string_view split) {
  std::vector<std::string_view> pieces;
  while (!s.empty()) {
    // Without a further separator the `min` makes the rest the last piece. An empty separator
    // would be found at 0 for ever, so it takes the whole text instead.
    const size_t end = split.empty() ? s.size() : std::min(s.find(split), s.size());
    if (end > 0) pieces.push_back(s.substr(0, end));
    s.remove_prefix(std::min(end + split.size(), s.size()));
  }
  return pieces;
}

}  // namespace Ostrel::StringExtensions
