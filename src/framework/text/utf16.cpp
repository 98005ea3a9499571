/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and puts U+FFFD in place of
 * malformed input instead of failing. Cutting a text to a number of units decodes it, shortens it
 * and encodes it again.
 */
#include "framework/text/utf16.h"

#include <utf8proc.h>

#include <array>

namespace Framework {
namespace {

constexpr int kReplacement = 0xFFFD;
constexpr int kFirstSupplementary = 0x10000;
constexpr int kFirstLead = 0xD800;
constexpr int kFirstTrail = 0xDC00;
constexpr int kSurrogateRange = 0x400;

bool IsLead(int unit) { return unit >= kFirstLead && unit < kFirstTrail; }
bool IsTrail(int unit) { return unit >= kFirstTrail && unit < kFirstTrail + kSurrogateRange; }

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  // No UTF-8 sequence yields more units than it has bytes, so this is enough room.
  units.reserve(text.size());
  while (!text.empty()) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &code);
    // A malformed byte is skipped alone, so decoding resumes at the very next byte and the loop
    // always advances.
    text.remove_prefix(length > 0 ? length : 1);
    if (code < kFirstSupplementary) {
      units += static_cast<char16_t>(length > 0 ? code : kReplacement);
    } else {
      // U+1F600 leaves 0xF600 after the subtraction. The quotient 0x3D gives the lead 0xD83D, and
      // the remainder 0x200 gives the trail 0xDE00.
      units += static_cast<char16_t>(kFirstLead + (code - kFirstSupplementary) / kSurrogateRange);
      units += static_cast<char16_t>(kFirstTrail + (code - kFirstSupplementary) % kSurrogateRange);
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    int code = text[i];
    if (IsLead(code) && i + 1 < text.size() && IsTrail(text[i + 1])) {
      // The increment consumes the trail, which would otherwise be seen again as a lone half.
      code = kFirstSupplementary + (code - kFirstLead) * kSurrogateRange + (text[++i] - kFirstTrail);
    } else if (IsLead(code) || IsTrail(code)) {
      code = kReplacement;
    }
    std::array<uint8_t, 4> bytes{};
    result.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(code, bytes.data()));
  }
  return result;
}

std::string FirstUtf16Units(std::string_view text, size_t count) {
  std::u16string units = ToUtf16(text).substr(0, count);
  // Without this, `ToUtf8` would turn the lead left by the cut into U+FFFD.
  if (!units.empty() && IsLead(units.back())) units.pop_back();
  return ToUtf8(units);
}

}  // namespace Framework
