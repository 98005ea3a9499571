// The flat quads of one interface in one frame, gathered into few draw calls.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/matrix.h"

namespace Engine {

class Material;
class Painter;
class Texture;
struct Paint;

/// Refilled every frame; allocates only when it grows.
class QuadList {
 public:
  struct Quad {
    std::array<Vector2, 4> points;
    std::array<Vector2, 4> uv;
    Color32 color;
  };

  /// What interface elements are drawn with, unless they have a material of their own.
  static const std::shared_ptr<Material>& DefaultMaterial();

  /// Lets go of the textures too, so call it only once the last frame's quads are drawn.
  void Clear();
  /// With `reorder`, the quad joins an earlier batch of its kind when nothing since lies under it. A quad that is not
  /// finite is dropped.
  void Add(const Quad& quad, const std::shared_ptr<Texture>& texture, const Material* material, bool reorder);
  /// Quads with no material of their own take that of `paint`.
  void Draw(Painter& painter, const Paint& paint, const Matrix4& to_world = {}) const;

 private:
  struct Batch {
    std::shared_ptr<Texture> texture;
    const Material* material = nullptr;
    Rect bounds;
    std::vector<Quad> quads;
  };

  Batch* FindBatch(const Texture* texture, const Material* material, const Rect& bounds, size_t reach);

  std::vector<Batch> m_batches;
  size_t m_used = 0;
};

}  // namespace Engine
