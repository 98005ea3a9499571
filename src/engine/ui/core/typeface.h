// The system's typefaces, found with fontconfig and rasterised with FreeType.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// One character as coverage. All measures are pixels.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  float advance = 0;
  std::vector<uint8_t> coverage;  // top row first
};

/// The system's sans-serif face, followed by every other installed face for the characters that it lacks.
class Typeface {
 public:
  /// Starts reading which fonts are installed on another thread, unless that has begun; the first face waits for it.
  static void ReadInstalledAhead();

  explicit Typeface(bool bold);
  ~Typeface();

  /// `outline` grows the shape by that many pixels all round. Empty when no font is installed.
  GlyphBitmap Rasterize(char32_t character, int pixel_size, int outline);

 private:
  class Faces;
  std::unique_ptr<Faces> m_faces;
};

}  // namespace Engine
