/*
 * Converts a version between dotted text and five integers. Parts after the fifth are ignored:
 * 1.2.0.0.7.9 parses as 1.2.0.0.7.
 */
#include "content/boot/content_version.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace App {

ContentVersion ContentVersion::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Engine::Split(text, '.');
  const auto part = [&](size_t index) {
    if (index >= parts.size()) throw Engine::Error("the version '{}' has fewer than five parts", text);
    return Engine::Parse<int32_t>(parts[index]);
  };
  // A braced list is evaluated from left to right, so the first bad part is the one that throws.
  return {part(0), part(1), part(2), part(3), part(4)};
}

std::string ContentVersion::Text() const { return fmt::format("{0}.{1}.{2}.{3}.{4}", a, b, c, d, e); }

}  // namespace App
