// Amounts and percentages as the interface shows them, in exact decimal arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Framework {

/// 999 is "999", 1999 "1.9K" and 1234567 "1.2M". A negative amount is never abbreviated: "-5,000".
std::string AbbreviateAmount(int64_t amount);

/// The fraction times 100 with thousands separators, halves rounded away from zero: 0.12345 with 2 decimals is
/// "12.35". A negative result ends in a blank. Throws for a number that is not finite, or decimals outside 0 to 99.
std::string PercentDigits(double fraction, int decimals);

/// "+12.5%" is 0.125; a text that is no decimal number is 0.
double ParsePercentage(std::string_view text);

}  // namespace Framework
