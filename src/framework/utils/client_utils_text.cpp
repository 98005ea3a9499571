// The part of `ClientUtils` that reads and writes text.
#include <bit>
#include <charconv>

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "framework/text/number_text.h"
#include "framework/text/utf16.h"
#include "framework/utils/client_utils.h"

namespace Client {
namespace {

// The position in the table is the argument's index, so the two must stay in step. Arguments past
// the eleventh are ignored.
constexpr std::array mFormats = {"{0}", "{1}", "{2}", "{3}", "{4}", "{5}", "{6}", "{7}", "{8}", "{9}", "{10}"};

uint8_t HexByte(std::string_view hex, size_t index) {
  // `substr` throws its own exception for a start past the end. The clamp yields an empty pair
  // instead, so a short text reaches the colour error below.
  const std::string_view pair = hex.substr(std::min(2 * index, hex.size()), 2);
  uint8_t byte = 0;
  // Both characters must be consumed: "1G" stops after the first and is refused. In "FF8000" index
  // 1 reads "80", which is 128.
  if (pair.size() < 2 || std::from_chars(pair.data(), pair.data() + 2, byte, 16).ptr != pair.data() + 2) {
    throw Engine::Error("'{}' is not a hexadecimal colour", hex);
  }
  return byte;
}

}  // namespace

void ClientUtils::DescribeText(Engine::Type<ClientUtils>& type) {
  type.Static("SafeFormat", &SafeFormat)
      .Static("CurrencyFormat", &CurrencyFormat)
      .Static("PerctangleToDecimal", &PerctangleToDecimal)
      .Static("FormatDecimal", &FormatDecimal)
      .Static("SubStringGetTotalIndex", &SubStringGetTotalIndex)
      .Static("SubStringGetByteCount", &SubStringGetByteCount)
      .Static("SubStringGetTrueIndex", &SubStringGetTrueIndex)
      .Static("SubStringUTF8", &SubStringUTF8, {0})
      .Static("StringToHtmlColor", &StringToHtmlColor)
      .Static("HexRGBAToColor", &HexRGBAToColor)
      .Static("HexRGBToColor", &HexRGBToColor);
}

std::optional<std::string> ClientUtils::SafeFormat(std::optional<std::string> str, const std::vector<int>& arr) {
  if (!str && !arr.empty()) Engine::Log::Info("{}格式化错误the text is missing", arr.size());
  // A missing text is tested before each use and is returned as missing. "{0}/{1}/{2}" with 3 and
  // 10 gives "3/10/{2}".
  for (size_t i = 0; str && i < std::min(arr.size(), mFormats.size()); ++i) {
    str = Engine::ReplaceAll(*str, mFormats[i], std::to_string(arr[i]));
  }
  return str;
}

std::string ClientUtils::CurrencyFormat(int64_t number) { return Framework::AbbreviateAmount(number); }

// A missing text gives 1, whereas one that is present but unreadable gives 0.
double ClientUtils::PerctangleToDecimal(OptionalText perc) { return perc ? Framework::ParsePercentage(*perc) : 1; }

// The value is a fraction: 0.5 with 0 decimals is "50".
std::string ClientUtils::FormatDecimal(double data, int dotafer) { return Framework::PercentDigits(data, dotafer); }

int ClientUtils::SubStringGetByteCount(OptionalText byteArray, int index) {
  constexpr int kLongestSequence = 4;
  if (!byteArray || byteArray->empty() || index >= std::ssize(*byteArray)) return 0;
  const auto lead = static_cast<uint8_t>(Engine::At(*byteArray, index));
  if (lead == 0) return 0;
  // Counts the leading one bits: 0xC3 announces 2 bytes and 0xE4 announces 3. A plain character
  // has none, and a stray continuation byte has one; both count as 1, so callers that step by this
  // length always move on.
  const int announced = std::countl_one(lead);
  return announced >= 2 && announced <= kLongestSequence ? announced : 1;
}

int ClientUtils::SubStringGetTotalIndex(std::string_view str) {
  int count = 0;
  // A length of 0, from the end or a zero byte, stops the count.
  for (int offset = 0; SubStringGetByteCount(str, offset) > 0; offset += SubStringGetByteCount(str, offset)) ++count;
  return count;
}

int ClientUtils::SubStringGetTrueIndex(std::string_view byteArray, int64_t index) {
  int offset = 0;
  // An index of 1 or less stays at offset 0, and one past the text stops at its end. With
  // characters of 1, 3 and 1 bytes, index 3 is at offset 4.
  for (int length = 1; index > 1 && length > 0; --index) {
    length = SubStringGetByteCount(byteArray, offset);
    offset += length;
  }
  // A sequence cut off at the end announces more bytes than remain, which would put the offset
  // past the text.
  return std::min(offset, static_cast<int>(byteArray.size()));
}

std::string ClientUtils::SubStringUTF8(OptionalText str, int startIndex, int endIndex) {
  const std::string_view bytes = str.value_or("");
  const auto position = [&](int index) -> int64_t {
    return index < 0 ? index + SubStringGetTotalIndex(bytes) + 1 : index;
  };
  const int start = SubStringGetTrueIndex(bytes, position(startIndex));
  // The end is the start of the character after `endIndex`, which makes `endIndex` inclusive. For
  // those three characters, 2 to -1 becomes 2 to 3 and takes bytes 1 to 5. The sum is 64-bit, so
  // the largest `int` does not overflow.
  const int end = endIndex == 0 ? static_cast<int>(bytes.size()) : SubStringGetTrueIndex(bytes, position(endIndex) + 1);
  // The trip through UTF-16 replaces malformed bytes with U+FFFD.
  return end < start ? "" : Framework::ToUtf8(Framework::ToUtf16(bytes.substr(start, end - start)));
}

Engine::Color ClientUtils::StringToHtmlColor(OptionalText rgb) {
  return Engine::Color::FromHtml(rgb.value_or("")).value_or(Engine::Color::Clear());
}

// Digits after the eighth are not read.
Engine::Color ClientUtils::HexRGBAToColor(std::string_view hex) {
  return Engine::Color32{HexByte(hex, 0), HexByte(hex, 1), HexByte(hex, 2), HexByte(hex, 3)}.ToColor();
}

Engine::Color ClientUtils::HexRGBToColor(std::string_view hex) {
  return Engine::Color32{HexByte(hex, 0), HexByte(hex, 1), HexByte(hex, 2)}.ToColor();
}

}  // namespace Client
