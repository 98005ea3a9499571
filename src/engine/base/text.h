// Locale-free conversions between numbers and text, and formats that are only known at run time.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/interned_text.h"

namespace Engine {

/// One value for `Format`.
class FormatArgument {
 public:
  using Value = std::variant<std::string_view, int64_t, uint64_t, float, double>;

  FormatArgument(std::string_view text) : m_value(text) {}
  FormatArgument(const std::string& text) : m_value(std::string_view(text)) {}
  FormatArgument(InternedText text) : FormatArgument(text.Text()) {}
  FormatArgument(const char* text) : m_value(std::string_view(text)) {}
  FormatArgument(bool flag) : m_value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(std::signed_integral auto number) : m_value(int64_t{number}) {}
  FormatArgument(std::unsigned_integral auto number) : m_value(uint64_t{number}) {}
  FormatArgument(float number) : m_value(number) {}
  FormatArgument(double number) : m_value(number) {}

  const Value& Get() const { return m_value; }

 private:
  Value m_value;
};

/// Fills a composite format: "{0}", "{1:f4}", "{0,8:n0}", "{0:d3}", "{0:x2}", "{0:##.##}", "{{". Halves round away
/// from zero. Throws on a malformed format or an index with no argument. For a format known when compiling, use {fmt}.
std::string Format(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// The text of "{0}": "True" or "False", or the shortest digits that read back as the same number.
std::string ToText(const FormatArgument& value);

/// The whole text as one decimal number; blanks around it and a sign are allowed. None on anything else, and when the
/// number does not fit. For the 32-bit and 64-bit integers, `float` and `double`.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// Throws where `TryParse` gives none.
template <class Number>
Number Parse(std::string_view text);

/// Without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes only A to Z.
std::string ToLowerAscii(std::string_view text);

}  // namespace Engine
