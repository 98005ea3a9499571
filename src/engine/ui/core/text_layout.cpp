/*
 * Decodes a text, measures its characters and cuts them into lines. Arrange splits at line feeds
 * and gives each stretch to Wrap, which asks FindBreak where the next line starts until the
 * stretch is used up. Characters and advances share one index, so characters are removed before
 * any is measured.
 */
#include "engine/ui/core/text_layout.h"

#include <utf8proc.h>

#include <algorithm>
#include <numeric>

#include "engine/ui/core/font.h"

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverFirst = U",.;:!?)]，。、；：！？）】」』》”’…";
constexpr std::u32string_view kNeverLast = U"([（【「『《“‘";
constexpr float kRoundingSlack = 0.01f;  // Text must fit the width that it was measured to have.

bool IsWide(char32_t character) { return utf8proc_charwidth(static_cast<utf8proc_int32_t>(character)) == 2; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // Among several spaces the break comes after the last, so the next line starts with a word.
  if (after == U' ') return false;
  if (before == U' ') return true;
  return (IsWide(before) || IsWide(after)) && kNeverFirst.find(after) == std::u32string_view::npos &&
         kNeverLast.find(before) == std::u32string_view::npos;
}

}  // namespace

void DecodeUtf8(std::string_view text, std::u32string& characters) {
  characters.clear();
  while (!text.empty()) {
    utf8proc_int32_t code = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
    characters.push_back(length > 0 ? static_cast<char32_t>(code) : kReplacement);
    // Going on by one byte after a bad one keeps the loop from standing still.
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
  }
}

void TextLayout::Arrange(std::string_view text, Font& font, float size, float max_width) {
  DecodeUtf8(text, m_characters);
  std::ranges::replace(m_characters, U'\t', U' ');
  std::erase_if(m_characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
  m_advances.clear();
  for (const char32_t character : m_characters) {
    m_advances.push_back(character == U'\n' ? 0 : font.Advance(character, size));
  }
  m_lineHeight = font.LineHeight(size);
  m_lines.clear();
  for (size_t begin = 0; begin < m_characters.size();) {
    // Without another line feed, find gives npos and the end of the text is taken. An empty
    // stretch still makes a line, so "a\n\nb" has three, but a line feed at the very end adds
    // none.
    const size_t end = std::min(m_characters.find(U'\n', begin), m_characters.size());
    Wrap(begin, end, max_width + kRoundingSlack);
    begin = end + 1;
  }
}

Vector2 TextLayout::Size() const {
  if (m_lines.empty()) return {};
  return {std::ranges::max(m_lines, {}, &Line::width).width, m_lineHeight * static_cast<float>(m_lines.size())};
}

void TextLayout::Wrap(size_t begin, size_t end, float max_width) {
  do {
    const size_t next = FindBreak(begin, end, max_width);
    // Spaces are trimmed only where the line wrapped; those at the end of a stretch still count in
    // its width.
    size_t last = next;
    while (next < end && last > begin && m_characters[last - 1] == U' ') --last;
    m_lines.push_back({begin, last, std::accumulate(m_advances.data() + begin, m_advances.data() + last, 0.0f)});
    begin = next;
  } while (begin < end);
}

size_t TextLayout::FindBreak(size_t begin, size_t end, float max_width) const {
  float width = 0;
  size_t last_chance = begin;
  for (size_t i = begin; i < end; ++i) {
    width += m_advances[i];
    // The first character is taken however wide it is, so each line moves forward and Wrap comes
    // to an end.
    if (i == begin) continue;
    if (MayBreakBetween(m_characters[i - 1], m_characters[i])) last_chance = i;
    // Spaces may hang over the edge. With advances of 5 and a width of 22, "ab cdef" passes the
    // limit at d and breaks before c, while "abcdef" has no chance to break and is cut before e.
    if (width > max_width && m_characters[i] != U' ') return last_chance > begin ? last_chance : i;
  }
  return end;
}

}  // namespace Engine
