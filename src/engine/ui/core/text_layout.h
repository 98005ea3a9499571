// Breaks text into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

class Font;

/// A byte that is not UTF-8 becomes the replacement character.
void DecodeUtf8(std::string_view text, std::u32string& characters);

class TextLayout {
 public:
  struct Line {
    size_t begin = 0;
    size_t end = 0;  // Without the spaces at which it wrapped.
    float width = 0;
  };

  /// Lines end at line feeds, and wrap to `max_width` after spaces and around Chinese characters, but not before
  /// closing punctuation. A word that is too long by itself is cut.
  void Arrange(std::string_view text, Font& font, float size, float max_width);

  const std::vector<Line>& Lines() const { return m_lines; }
  char32_t Character(size_t index) const { return m_characters[index]; }
  float Advance(size_t index) const { return m_advances[index]; }
  float LineHeight() const { return m_lineHeight; }
  /// Zero for no text.
  Vector2 Size() const;

 private:
  void Wrap(size_t begin, size_t end, float max_width);
  size_t FindBreak(size_t begin, size_t end, float max_width) const;

  std::u32string m_characters;
  std::vector<float> m_advances;
  std::vector<Line> m_lines;
  float m_lineHeight = 0;
};

}  // namespace Engine
