// Where the shapes of characters come from: the system's typefaces, or pictures.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/core/texture_region.h"

namespace Engine {

struct Glyph {
  TextureRegion picture;
  Rect box;  // From the pen at the top of the line, y downward.
};

/// Measures are in the units of `size`, and do not depend on the resolution, so text wraps alike on every screen.
class Font {
 public:
  /// Latin, Chinese and whatever else is installed.
  static Font& System(bool bold);

  virtual ~Font() = default;
  virtual float LineHeight(float size) = 0;
  virtual float Advance(char32_t character, float size) = 0;
  /// The shape grown by `outline`, sharp at `pixels_per_unit`. Has no texture when there is nothing to draw.
  virtual Glyph Shape(char32_t character, float size, float outline, float pixels_per_unit) = 0;
};

/// Ready-made pictures, shown at their own size on the foot of the line. It has no outlines, and skips the characters
/// that it lacks.
class BitmapFont : public Font {
 public:
  explicit BitmapFont(float line_height) : m_lineHeight(line_height) {}

  /// The picture is shared, so its texture may come and go.
  void Add(char32_t character, std::shared_ptr<const TextureRegion> picture, float advance) {
    m_entries[character] = {std::move(picture), advance};
  }

  float LineHeight(float size) override;
  float Advance(char32_t character, float size) override;
  Glyph Shape(char32_t character, float size, float outline, float pixels_per_unit) override;

 private:
  struct Entry {
    std::shared_ptr<const TextureRegion> picture;
    float advance = 0;
  };

  float m_lineHeight;
  std::unordered_map<char32_t, Entry> m_entries;
};

}  // namespace Engine
