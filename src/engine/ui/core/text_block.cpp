/*
 * Arranges a text and draws its glyphs with a brush. Measure remembers the text, font, size,
 * weight and width that it last arranged, and works again only when one of them differs. Draw
 * calls it first, then places the lines by the anchor; colours, outline and anchor do not affect
 * the layout and so are not compared.
 */
#include "engine/ui/core/text_block.h"

#include <tuple>

#include "engine/ui/core/brush.h"
#include "engine/ui/core/font.h"

namespace Engine {
namespace {

/// The share of the free room that lies left of and above the text.
Vector2 Lead(TextAnchor anchor) {
  // MiddleRight is 5, so column 2 and row 1, which gives 1 across and 0.5 down.
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return Vector2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

}  // namespace

Vector2 TextBlock::Measure(const std::string& text, const TextStyle& style, float max_width) {
  auto arranged = std::tie(m_text, m_font, m_size, m_bold, m_maxWidth);
  if (const auto wanted = std::tie(text, style.font, style.size, style.bold, max_width); arranged != wanted) {
    // Writes through the references into the members. It must come before Arrange, because GetFont
    // reads m_font and m_bold.
    arranged = wanted;
    m_layout.Arrange(text, GetFont(), m_size, max_width);
  }
  return m_layout.Size();
}

void TextBlock::Draw(const Brush& brush, const std::string& text, const TextStyle& style, const Rect& box, bool wrap) {
  Measure(text, style, wrap ? box.width : Mathf::kInfinity);
  if (style.outline > 0) {
    // Drawn first so that it lies under the text, and with the text's alpha so that both fade
    // together.
    DrawGlyphs(brush, style.anchor, box, style.outline, style.outline_color * Color::White().WithAlpha(style.color.a));
  }
  DrawGlyphs(brush, style.anchor, box, 0, style.color);
}

Font& TextBlock::GetFont() const { return m_font ? *m_font : Font::System(m_bold); }

void TextBlock::DrawGlyphs(const Brush& brush, TextAnchor anchor, const Rect& box, float outline, Color color) const {
  Font& font = GetFont();
  const Vector2 lead = Lead(anchor);
  Vector2 pen{0, box.y + (box.height - m_layout.Size().y) * lead.y};
  for (const TextLayout::Line& line : m_layout.Lines()) {
    pen.x = box.x + (box.width - line.width) * lead.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph glyph = font.Shape(m_layout.Character(i), m_size, outline, brush.PixelsPerUnit());
      if (glyph.picture.texture) {
        // Only the corner is snapped. The pen keeps its exact place, so rounding does not add up
        // along the line.
        const Vector2 corner = brush.Snapped(pen) + glyph.box.Min();
        brush.Picture(glyph.picture, {corner.x, corner.y, glyph.box.width, glyph.box.height}, color);
      }
      pen.x += m_layout.Advance(i);
    }
    pen.y += m_layout.LineHeight();
  }
}

}  // namespace Engine
