/*
 * Packs glyph bitmaps into the rows of square pages. Add lets MakeRoom settle the position, copies
 * the coverage there, moves the position on and returns a region that shares the page.
 */
#include "engine/ui/core/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/core/typeface.h"

namespace Engine {

TextureRegion GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2;
  const int height = bitmap.height + 2;
  if (width > kPageSide || height > kPageSide) return {};
  MakeRoom(width, height);

  const std::span<uint8_t> pixels = m_page->Pixels();
  for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
    // Bitmap rows run downward and page rows upward, so row 0 lands at m_y + height and the last
    // at m_y + 1, with a border row left on either side.
    const ptrdiff_t page_row = m_y + bitmap.height - row;
    std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                pixels.begin() + page_row * kPageSide + m_x + 1);
  }
  m_page->Apply();

  const Vector2 corner{static_cast<float>(m_x), static_cast<float>(m_y)};
  const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
  m_x += width;
  m_rowHeight = std::max(m_rowHeight, height);
  return {m_page, Rect::FromMinMax(corner / kPageSide, (corner + size) / kPageSide), size};
}

void GlyphAtlas::MakeRoom(int width, int height) {
  if (m_x + width > kPageSide) {
    m_y += m_rowHeight;
    m_x = m_rowHeight = 0;
  }
  // Checked after the row is closed, as the new row may itself lie too low for the glyph.
  if (m_page && m_y + height <= kPageSide) return;
  m_page = std::make_shared<Texture2D>(kPageSide, kPageSide, TextureFormat::Alpha8);
  m_page->wrapMode = TextureWrapMode::Clamp;
  ++m_pageCount;
  m_x = m_y = m_rowHeight = 0;
}

}  // namespace Engine
