/*
 * Formats values by patterns read at run time, and parses numbers, without regard to locale.
 * Format copies literal characters and hands what stands between braces to FormatItem, which picks
 * the argument, has FormatValue turn it into text and pads it. Fixed, grouped and picture styles
 * share one path: ToDigits splits the number into decimal strings, and LayOut rounds and arranges
 * them. TryParse reads the indices, widths and precisions inside a format as well as callers'
 * numbers.
 */
#include "engine/base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"

namespace Engine {
namespace {

// Caps both column widths and precisions, so a short format cannot ask for a huge text.
constexpr int kMaxWidth = 999;

/// A finite number as decimal digits, which round as they read: 1.005 is a half.
struct Digits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

template <class Number>
Digits ToDigits(Number number) {
  char buffer[400] = {};  // The longest double, written out.
  std::to_chars_result result{};
  if constexpr (std::floating_point<Number>) {
    result = std::to_chars(std::begin(buffer), std::end(buffer), number, std::chars_format::fixed);
  } else {
    result = std::to_chars(std::begin(buffer), std::end(buffer), number);
  }
  std::string_view text(buffer, result.ptr);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t point = std::min(text.find('.'), text.size());
  return {negative, std::string(text.substr(0, point)), std::string(text.substr(std::min(point + 1, text.size())))};
}

// Works on the characters, from the last kept digit leftwards. For 9.996 to two decimals, the 6
// sets the carry, 99 becomes 00, the whole 9 becomes 0, and the carry left over puts a 1 in front:
// 10.00.
void RoundTo(Digits& digits, size_t decimals) {
  bool carry = digits.fraction.size() > decimals && digits.fraction[decimals] >= '5';
  digits.fraction.resize(decimals, '0');
  for (std::string* part : {&digits.fraction, &digits.whole}) {
    for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
  }
  if (carry) digits.whole.insert(0, "1");
  // A number that rounds to zero loses its sign: -0.004 to two decimals is 0.00.
  if ((digits.whole + digits.fraction).find_first_not_of('0') == std::string::npos) digits.negative = false;
}

struct Layout {
  size_t least_whole = 1;
  size_t least_decimals = 0;
  size_t most_decimals = 0;
  bool grouped = false;
};

std::string LayOut(Digits digits, const Layout& layout) {
  RoundTo(digits, layout.most_decimals);
  while (digits.fraction.size() > layout.least_decimals && digits.fraction.back() == '0') digits.fraction.pop_back();
  // A picture without a 0 shows no lone zero: 0.5 in "#.##" gives .5, and 0 gives an empty text. A
  // least_whole of 1 puts the zero back on the next line.
  if (digits.whole == "0") digits.whole.clear();
  if (digits.whole.size() < layout.least_whole) digits.whole.insert(0, layout.least_whole - digits.whole.size(), '0');
  // Commas go in from the right, so positions further left stay valid: 1234567, then 1234,567,
  // then 1,234,567.
  for (size_t end = digits.whole.size(); layout.grouped && end > 3; end -= 3) digits.whole.insert(end - 3, ",");
  return (digits.negative ? "-" : "") + digits.whole + (digits.fraction.empty() ? "" : ".") + digits.fraction;
}

/// Reads a picture such as "#,##0.0#".
Layout PictureLayout(std::string_view picture) {
  if (picture.find_first_not_of("#0,.") != std::string_view::npos) throw Error("unknown number format '{}'", picture);
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view whole = picture.substr(0, point);
  const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()));
  // "#,##0.0#" asks for at least one whole digit, one or two decimals and grouping, so 1234.5
  // becomes 1,234.5.
  return {.least_whole = static_cast<size_t>(std::ranges::count(whole, '0')),
          .least_decimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
          .most_decimals = decimals.size(),
          .grouped = whole.find(',') != std::string_view::npos};
}

template <class Number>
std::string FormatNumber(Number number, std::string_view style) {
  if constexpr (std::floating_point<Number>) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  }
  if (style.empty()) return fmt::format("{}", number);

  // None for a lone letter, where count takes its fallback, and for a picture like "0.00", which
  // has no use for it.
  const std::optional<uint32_t> precision = TryParse<uint32_t>(style.substr(1));
  const auto count = [&](uint32_t fallback) -> size_t {
    return std::min<uint32_t>(precision.value_or(fallback), kMaxWidth);
  };
  const char letter = ToLowerAscii(style)[0];
  if (letter == 'f' || letter == 'n') {
    return LayOut(ToDigits(number), {.least_decimals = count(2), .most_decimals = count(2), .grouped = letter == 'n'});
  }
  // The letters d and x apply to integers; a float with such a style ends up in PictureLayout,
  // which throws.
  if constexpr (std::integral<Number>) {
    if (letter == 'd') return LayOut(ToDigits(number), {.least_whole = std::max<size_t>(count(1), 1)});
    // The case of the letter picks the case of the digits, hence style[0] and not letter. A
    // negative number shows as 64-bit two's complement: -1 is sixteen f's.
    if (style[0] == 'x') return fmt::format("{:0{}x}", static_cast<uint64_t>(number), count(1));
    if (style[0] == 'X') return fmt::format("{:0{}X}", static_cast<uint64_t>(number), count(1));
  }
  return LayOut(ToDigits(number), PictureLayout(style));
}

std::string FormatValue(const FormatArgument& argument, std::string_view style) {
  return std::visit(
      [&]<class T>(T value) {
        if constexpr (std::same_as<T, std::string_view>) {
          return std::string(value);
        } else {
          return FormatNumber(value, style);
        }
      },
      argument.Get());
}

/// `item` is what stands between the braces: index[,width][:style].
std::string FormatItem(std::string_view item, std::initializer_list<FormatArgument> arguments) {
  const size_t colon = std::min(item.find(':'), item.size());
  // Splitting just the part before the colon leaves commas in the style alone: "0,8:#,##0" has
  // index 0, width 8 and style "#,##0".
  const std::vector<std::string_view> head = Split(item.substr(0, colon), ',');
  const auto index = Parse<int32_t>(head[0]);
  if (index < 0 || index >= std::ssize(arguments)) ThrowOutOfRange(index, arguments.size());
  std::string text = FormatValue(arguments.begin()[index], item.substr(std::min(colon + 1, item.size())));
  // Clamping comes before abs, which would overflow on the lowest int32_t. A positive width pads
  // on the left: 42 in "{0,5}" gets three blanks in front, in "{0,-5}" three behind.
  const int width = head.size() > 1 ? std::clamp(Parse<int32_t>(head[1]), -kMaxWidth, kMaxWidth) : 0;
  if (std::abs(width) > std::ssize(text)) text.insert(width > 0 ? 0 : text.size(), std::abs(width) - text.size(), ' ');
  return text;
}

}  // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < format.size() && format[i + 1] == c) {
      text += format[++i];
    } else {
      // A single brace gets here. A closing one has no partner; an opening one runs to the next
      // closing brace, so a style cannot contain one.
      const size_t close = format.find('}', i);
      if (c == '}' || close == std::string_view::npos) throw Error("unbalanced braces in the format '{}'", format);
      text += FormatItem(format.substr(i + 1, close - i - 1), arguments);
      i = close;
    }
  }
  return text;
}

std::string ToText(const FormatArgument& value) { return FormatValue(value, ""); }

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign. In "+-5" the plus stays, so that the text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The second test refuses leftovers, as in "12a".
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  // from_chars also reads "inf" and "nan", which do not count as numbers here.
  if constexpr (std::floating_point<Number>) {
    if (!std::isfinite(number)) return std::nullopt;
  }
  return number;
}

template <class Number>
Number Parse(std::string_view text) {
  if (const auto number = TryParse<Number>(text)) return *number;
  throw Error("'{}' is not a valid number", text);
}

// The header only declares these templates, so other files can link against just the types listed
// here.
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int32_t Parse(std::string_view);
template uint32_t Parse(std::string_view);
template int64_t Parse(std::string_view);
template uint64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What follows the last separator. For an empty text it is the one piece, so FormatItem can rely
  // on head[0].
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty from would be found at 0 forever. Text already replaced is not searched again, so
  // turning "a" into "aa" ends.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace Engine
