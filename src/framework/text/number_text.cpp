/*
 * Turns numbers into display text and percentage text back into numbers. Percentages move their
 * decimal point by rewriting the exponent in the shortest decimal text, which both directions
 * share; amounts use integer division alone.
 */
#include "framework/text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Framework {
namespace {

constexpr std::array units = {"", "K", "M", "G", "T", "P", "E", "Z", "Y", "B", "N", "D"};
constexpr int64_t kThousand = 1000;
constexpr int kMostDecimals = 99;

/// The number that has the same shortest digits as `value`, with the point moved to the right. Multiplying instead
/// would turn an exact half into something just below it.
double ShiftPoint(double value, int places) {
  std::array<char, 32> buffer{};
  const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr;
  // The value has to be finite, as "inf" has no exponent to split off. 1.005 is written
  // "1.005e+00", becomes "1.005e2" and is read back as exactly 100.5.
  const auto parts = Engine::Split(std::string_view(buffer.data(), end - buffer.data()), 'e');
  const std::string shifted = fmt::format("{}e{}", parts[0], Engine::Parse<int>(parts[1]) + places);
  return Engine::TryParse<double>(shifted).value_or(value * std::pow(10.0, places));
}

}  // namespace

std::string AbbreviateAmount(int64_t amount) {
  if (amount < kThousand) return Engine::Format("{0:N0}", {amount});
  size_t unit = 1;
  // Stops below a million, which leaves three digits for the decimal. 999999 skips the loop and
  // gives "999.9K": the rest is cut, not rounded. The largest int64_t ends as "9.2E", inside the
  // table.
  for (; amount >= kThousand * kThousand; amount /= kThousand) ++unit;
  return fmt::format("{0}.{1}{2}", amount / kThousand, amount % kThousand / (kThousand / 10), units[unit]);
}

std::string PercentDigits(double fraction, int decimals) {
  if (!std::isfinite(fraction)) throw Engine::Error("{} is not a decimal number", fraction);
  if (decimals < 0 || decimals > kMostDecimals) throw Engine::Error("cannot show {} decimals", decimals);
  const std::string digits = Engine::Format(fmt::format("{{0:N{}}}", decimals), {ShiftPoint(std::abs(fraction), 2)});
  // The sign is decided after rounding, so -0.00001 with 2 decimals is "0.00" without a minus.
  const bool isNegative = fraction < 0 && digits.find_first_not_of("0.") != std::string::npos;
  return isNegative ? "-" + digits + " " : digits;
}

double ParsePercentage(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == '%' || c == '+' || c == ','; });
  // Refuses letters before parsing, so "1e5" gives 0 although it could be read as a number.
  if (Engine::Trim(digits).find_first_not_of("-.0123456789") != std::string_view::npos) return 0;
  return ShiftPoint(Engine::TryParse<double>(digits).value_or(0), -2);
}

}  // namespace Framework
