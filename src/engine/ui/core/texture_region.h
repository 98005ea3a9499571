// A picture as the interface sees it: a piece of a texture, perhaps with a middle that stretches.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/geometry.h"

namespace Engine {

class Texture;

struct TextureRegion {
  std::shared_ptr<Texture> texture{};  // None is plain white.
  Rect uv{0, 0, 1, 1};                 // v upward.
  Vector2 size{};                      // Pixels, as the picture is seen.
  std::optional<Rect> grid{};          // The middle of a nine-slice picture, in pixels from its top left.
  bool rotated = false;                // Stored turned a quarter clockwise.

  /// Where the point at `upright`, a place within `uv`, is really stored.
  Vector2 Stored(Vector2 upright) const {
    if (!rotated) return upright;
    const float across = Mathf::InverseLerp(uv.x, uv.XMax(), upright.x);
    const float up = Mathf::InverseLerp(uv.y, uv.YMax(), upright.y);
    return {uv.x + up * uv.width, uv.YMax() - across * uv.height};
  }

  /// The texture coordinate at a fraction of the picture, from its top left.
  Vector2 UvAt(Vector2 fraction) const {
    return Stored({uv.x + fraction.x * uv.width, uv.YMax() - fraction.y * uv.height});
  }
};

}  // namespace Engine
