// A text with its look: what canvas texts, world texts and the toolkit's text fields all are inside.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/ui/core/text_layout.h"

namespace Engine {

class Brush;

/// Row by row, from the top left.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  std::shared_ptr<Font> font;  // None is the system's.
  float size = 14;
  bool bold = false;
  Color color = Color::White();
  float outline = 0;
  Color outline_color = Color::Black();
  TextAnchor anchor = TextAnchor::UpperLeft;
};

/// Keeps the layout of the text that it was last given, so that drawing an unchanged text arranges nothing.
class TextBlock {
 public:
  /// `max_width` is infinite for text that does not wrap.
  Vector2 Measure(const std::string& text, const TextStyle& style, float max_width);
  /// Aligns the text in `box`, which it may overflow.
  void Draw(const Brush& brush, const std::string& text, const TextStyle& style, const Rect& box, bool wrap);

 private:
  Font& GetFont() const;
  void DrawGlyphs(const Brush& brush, TextAnchor anchor, const Rect& box, float outline, Color color) const;

  TextLayout m_layout;
  std::string m_text;
  std::shared_ptr<Font> m_font;
  float m_size = 0;
  bool m_bold = false;
  float m_maxWidth = 0;
};

}  // namespace Engine
