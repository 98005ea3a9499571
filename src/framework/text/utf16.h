// UTF-16, for the operations whose results are counted in 16-bit units.
#pragma once

#include <string>
#include <string_view>

namespace Framework {

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

/// Half of a surrogate pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

/// The first `count` units of a UTF-8 text; one fewer where that would split a surrogate pair.
std::string FirstUtf16Units(std::string_view text, size_t count);

}  // namespace Framework
