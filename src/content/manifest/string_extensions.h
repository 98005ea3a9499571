// How the manifest formats read and write numbers and lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"

namespace Ostrel::StringExtensions {

// Lenient: a text that does not parse, or does not fit, reads as 0.
int32_t IntValue(std::string_view s);
uint32_t UIntValue(std::string_view s);
uint64_t ULongValue(std::string_view s);
uint8_t ByteValue(std::string_view s);

/// Strict: empty pieces are dropped, and any other piece that is no number throws.
std::vector<int32_t> IntArrayValue(std::string_view s, std::string_view split = ",");

/// The pieces between the separators, without the empty ones. They point into `s`.
std::vector<std::string_view> NonEmptyPieces(std::string_view s, std::string_view split);

template <class T>
std::string Join(std::string_view separator, const std::vector<T>& array) {
  std::string text;
  for (const T& element : array) {
    if (&element != array.data()) text += separator;
    text += Engine::ToText(element);
  }
  return text;
}

}  // namespace Ostrel::StringExtensions
