// Finds emoji in UTF-8 text. Bytes that are not valid UTF-8 match nothing and are kept.
#pragma once

#include <string>
#include <string_view>

namespace Framework {

/// Replaces each code point from U+1F000 to U+1F7FF, and each U+FFFD.
std::string ReplacePictographs(std::string_view text, std::string_view replacement);

/// Replaces each whole emoji sequence: a flag, a keycap, or pictographs with their modifiers, tags and joiners.
std::string ReplaceEmojiSequences(std::string_view text, std::string_view replacement);

}  // namespace Framework
