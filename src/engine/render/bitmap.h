// Pixels in memory, and their PNG and JPG files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// Rows run from the bottom up, as in a texture.
struct Bitmap {
  static constexpr int kMaxSide = 8192;

  /// Reads a PNG or JPG file's bytes into four channels. Throws when they are damaged or the image is too large.
  static Bitmap Decode(std::string_view bytes);
  /// Runs `read` on another thread and decodes there those of the files that it gives that are pictures; a later
  /// `Decode` of the same bytes takes the result, once. For what the first frame shows, while the window opens.
  static void DecodeAhead(std::function<std::vector<std::string>()> read);
  /// Drops what no `Decode` has taken, after waiting for it.
  static void ForgetDecodedAhead();

  /// A pixel outside reads as clear, and is not written. A single channel is the alpha of white.
  Color32 Get(int x, int y) const;
  void Set(int x, int y, Color32 color);

  std::string EncodePng() const;
  std::string EncodeJpg() const;

  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;
};

}  // namespace Engine
