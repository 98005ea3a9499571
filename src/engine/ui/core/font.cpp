/*
 * Supplies the shapes and advances of characters. SystemFont rasterizes them with a Typeface,
 * packs them into a GlyphAtlas and caches them in whole pixels, and Shape converts the result back
 * to units; BitmapFont looks up ready pictures by character.
 */
#include "engine/ui/core/font.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/ui/core/glyph_atlas.h"
#include "engine/ui/core/typeface.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.2f;  // Of the size.
constexpr float kAscent = 0.95f;
constexpr int kMeasuringSize = 32;
constexpr int kMaxPixelSize = 200;  // Larger text is magnified.
constexpr int kMaxOutline = 32;
constexpr int kPagesKept = 4;

// The weight is part of the type, so regular and bold each have a typeface, an atlas and caches of
// their own.
template <bool Bold>
class SystemFont final : public Font {
 public:
  float LineHeight(float size) override { return std::round(size * kLineHeight); }

  float Advance(char32_t character, float size) override {
    const auto [entry, is_new] = m_advances.try_emplace(character);
    // Measured once per character and scaled from then on: 16 pixels at the measuring size of 32
    // are stored as 0.5, which gives 7 at size 14.
    if (is_new) entry->second = m_typeface.Rasterize(character, kMeasuringSize, 0).advance / kMeasuringSize;
    return entry->second * size;
  }

  Glyph Shape(char32_t character, float size, float outline, float pixels_per_unit) override {
    // Size 100 at 4 pixels per unit would need 400 pixels, so the scale drops to 2. The box is
    // divided by that same scale and keeps its size in units.
    if (size * pixels_per_unit > kMaxPixelSize) pixels_per_unit = kMaxPixelSize / size;
    const int pixel_size = Mathf::RoundToInt(size * pixels_per_unit);
    // A size or scale of zero ends here too, before the division by the scale.
    if (pixel_size < 1) return {};
    const int grown = std::clamp(Mathf::RoundToInt(outline * pixels_per_unit), 0, kMaxOutline);
    Glyph glyph = InPixels(character, pixel_size, grown);
    glyph.box = Rect::FromMinMax(glyph.box.Min() / pixels_per_unit, glyph.box.Max() / pixels_per_unit);
    return glyph;
  }

 private:
  const Glyph& InPixels(char32_t character, int pixel_size, int outline) {
    // The character fills the upper half, the pixel size the next 16 bits and the outline the
    // lowest 16. The limits on both keep them from running into each other.
    const uint64_t key = uint64_t{character} << 32 | static_cast<uint32_t>(pixel_size << 16 | outline);
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;

    // Resizing the window leaves glyphs of every size behind, so now and then the font starts afresh.
    if (m_atlas.PageCount() > kPagesKept) {
      // This ends references handed out earlier, so a caller must copy its glyph before asking for
      // the next, as Shape does.
      m_glyphs.clear();
      m_atlas = {};
    }
    Glyph& glyph = m_glyphs[key];
    const GlyphBitmap bitmap = m_typeface.Rasterize(character, pixel_size, outline);
    // The empty entry stays cached, so a space is rasterized only once per size and outline.
    if (bitmap.coverage.empty()) return glyph;
    glyph.picture = m_atlas.Add(bitmap);
    const float baseline = std::round(static_cast<float>(pixel_size) * kAscent);
    // The offsets of 1 make up for the atlas's clear border. At pixel size 20 the baseline is 19,
    // and a bitmap whose top is 15 starts at 19 - 16 = 3.
    glyph.box = {static_cast<float>(bitmap.left - 1), baseline - static_cast<float>(bitmap.top + 1),
                 glyph.picture.size.x, glyph.picture.size.y};
    return glyph;
  }

  Typeface m_typeface{Bold};
  GlyphAtlas m_atlas;
  std::unordered_map<char32_t, float> m_advances;  // At size 1.
  std::unordered_map<uint64_t, Glyph> m_glyphs;
};

}  // namespace

Font& Font::System(bool bold) {
  if (bold) return Lasting<SystemFont<true>>();
  return Lasting<SystemFont<false>>();
}

float BitmapFont::LineHeight(float /*size*/) { return m_lineHeight; }

float BitmapFont::Advance(char32_t character, float /*size*/) {
  const auto entry = m_entries.find(character);
  return entry != m_entries.end() ? entry->second.advance : 0;
}

Glyph BitmapFont::Shape(char32_t character, float /*size*/, float outline, float /*pixels_per_unit*/) {
  const auto entry = m_entries.find(character);
  if (entry == m_entries.end() || outline > 0) return {};
  const TextureRegion& picture = *entry->second.picture;
  return {picture, {0, m_lineHeight - picture.size.y, picture.size.x, picture.size.y}};
}

}  // namespace Engine
