// Sprites in the world: quads in their object's x-y plane, seen from both sides.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/render_state.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

/// Its fields may be written at any time, and cost nothing until the frame is drawn.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Bounds WorldBounds() const override;
  Vector3 SortPoint(const Bounds& world_bounds) const override;
  void Draw(Painter& painter, const Paint& paint, int material_index) override;

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  /// Mirror about the pivot.
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

/// Shows nothing itself: marks the area inside or outside of which sprites with a mask interaction are seen.
class SpriteMask : public Renderer {
 public:
  static void Describe(Type<SpriteMask>& type);

  SpriteMask();

  Bounds WorldBounds() const override;
  void Draw(Painter& painter, const Paint& paint, int material_index) override;

  std::shared_ptr<Sprite> sprite;
  /// Pixels of less alpha are outside the mask.
  float alphaCutoff = 0.5f;

 protected:
  const Material& DefaultMaterial() const override;
};

}  // namespace Engine
