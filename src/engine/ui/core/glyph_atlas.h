// The textures that hold the system font's characters as they come into use.
#pragma once

#include <memory>

#include "engine/ui/core/texture_region.h"

namespace Engine {

class Texture2D;
struct GlyphBitmap;

/// Fills one page after another, in rows. A page lives for as long as a region of it does.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;

  /// White, with the coverage as alpha and one clear pixel all round. Has no texture when it exceeds a page.
  TextureRegion Add(const GlyphBitmap& bitmap);
  /// Counts the pages that were ever begun.
  int PageCount() const { return m_pageCount; }

 private:
  void MakeRoom(int width, int height);

  std::shared_ptr<Texture2D> m_page;
  int m_pageCount = 0;
  int m_x = 0;
  int m_y = 0;
  int m_rowHeight = 0;
};

}  // namespace Engine
