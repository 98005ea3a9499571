/*
 * Checks line breaking without a real font: EvenFont makes each character one unit wide, so a
 * width is simply a number of characters. Wrapped arranges the text and joins the lines, closing
 * each with a bar.
 */
#include "engine/ui/core/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/core/font.h"

namespace Engine {
namespace {

/// Every character is one unit wide.
class EvenFont : public Font {
 public:
  float LineHeight(float /*size*/) override { return 2; }
  float Advance(char32_t /*character*/, float /*size*/) override { return 1; }
  Glyph Shape(char32_t /*character*/, float /*size*/, float /*outline*/, float /*scale*/) override { return {}; }
};

std::u32string Wrapped(std::string_view text, float width) {
  EvenFont font;
  TextLayout layout;
  layout.Arrange(text, font, 1, width);
  std::u32string result;
  for (const TextLayout::Line& line : layout.Lines()) {
    // A line is a range of character indices; spaces at a break and line ends fall outside it.
    for (size_t i = line.begin; i < line.end; ++i) result += layout.Character(i);
    result += U'|';
  }
  return result;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  // A comma may not begin a line, so with width 4 the character before it moves down too. "12MB"
  // stays whole, and a negative width still takes one character per line.
  const struct {
    std::string_view text;
    float width;
    std::u32string_view lines;
  } cases[] = {
      {"hold the ford", 8, U"hold the|ford|"},
      {"hold   the", 5, U"hold|the|"},
      {"one\r\n\r\ntwo", 100, U"one||two|"},
      {"drawbridge", 4, U"draw|brid|ge|"},
      {"正在下载资源", 4, U"正在下载|资源|"},
      {"正在下载，请稍候", 4, U"正在下|载，请稍|候|"},
      {"更新12MB资源", 5, U"更新|12MB资|源|"},
      {"a\xFF"
       "b",
       100, U"a\uFFFDb|"},
      {"ab", -1, U"a|b|"},
      {"", 5, U""},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_TRUE(Wrapped(text, width) == lines) << text;
}

}  // namespace
}  // namespace Engine
