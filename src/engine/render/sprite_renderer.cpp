/*
 * Places sprites and sprite masks in the world, each as one quad. Both renderers build a Quad anew
 * from the sprite's local rectangle and the object's matrix, and ask it either for bounds or to
 * draw, so a changed field needs no update call. The vertex colour carries the tint for a sprite
 * and the alpha cutoff for a mask.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/type.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// A sprite's place in the world: its first corner, and the two sides that leave it.
struct Quad {
  // The pivot is the origin of the local rectangle, so turning an axis round mirrors about it:
  // from -0.25 to 0.75 becomes from 0.25 to -0.75. Without a sprite the quad shrinks to the
  // object's position, which still gives usable bounds.
  Quad(const Sprite* sprite, const Transform& transform, bool flip_x, bool flip_y) {
    const Rect local = sprite ? sprite->LocalRect() : Rect{};
    const Matrix4& world = transform.LocalToWorld();
    const Vector3 right = world.columns[0].XYZ() * (flip_x ? -1.0f : 1.0f);
    const Vector3 up = world.columns[1].XYZ() * (flip_y ? -1.0f : 1.0f);
    corner = world.Translation() + right * local.x + up * local.y;
    width = right * local.width;
    height = up * local.height;
  }

  Bounds GetBounds() const {
    // The box round a slanted quad is as large on each axis as both sides' reach together: sides
    // (1, 1, 0) and (-1, 1, 0) give 2 x 2 x 0.
    const Vector3 size{std::abs(width.x) + std::abs(height.x), std::abs(width.y) + std::abs(height.y),
                       std::abs(width.z) + std::abs(height.z)};
    return {corner + (width + height) * 0.5f, size * 0.5f};
  }

  void Draw(Painter& painter, Paint paint, const Sprite& sprite, Color32 color) const {
    paint.texture = sprite.GetTexture().get();
    // A sprite still waiting for its atlas has no texture. This must come before Quads, or four
    // vertices would be taken and never filled.
    if (!paint.texture) return;
    const Rect& uv = sprite.UvRect();
    Vertex* vertices = painter.Quads(paint, 1).data();
    // Goes round the quad: first corner, up, across, right. Flips are already in the sides, so the
    // texture coordinates stay the same.
    vertices[0] = {corner, {uv.x, uv.y}, color};
    vertices[1] = {corner + height, {uv.x, uv.YMax()}, color};
    vertices[2] = {corner + width + height, {uv.XMax(), uv.YMax()}, color};
    vertices[3] = {corner + width, {uv.XMax(), uv.y}, color};
  }

  Vector3 corner;
  Vector3 width;
  Vector3 height;
};

}  // namespace

Bounds SpriteRenderer::WorldBounds() const { return Quad(sprite.get(), GetTransform(), flipX, flipY).GetBounds(); }

// Sorts by the object's position, which is the pivot, so flipping or an off-centre pivot does not
// shift the order as the middle of the bounds would.
Vector3 SpriteRenderer::SortPoint(const Bounds& /*world_bounds*/) const {
  return GetTransform().LocalToWorld().Translation();
}

void SpriteRenderer::Draw(Painter& painter, const Paint& paint, int /*material_index*/) {
  if (!sprite) return;
  // A copy, since the caller's paint is const and the mask setting belongs to this renderer.
  Paint masked = paint;
  masked.maskInteraction = maskInteraction;
  Quad(sprite.get(), GetTransform(), flipX, flipY).Draw(painter, masked, *sprite, Color32::From(color));
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::sprite, kVisibleToLua)
      .Field("color", &SpriteRenderer::color, kVisibleToLua)
      .Field("flipX", &SpriteRenderer::flipX, kVisibleToLua)
      .Field("flipY", &SpriteRenderer::flipY, kVisibleToLua)
      .Field("maskInteraction", &SpriteRenderer::maskInteraction, kVisibleToLua);
}

// The least 16-bit value puts masks at the very start of the sorting order unless it is changed.
SpriteMask::SpriteMask() { sortingOrder = INT16_MIN; }

Bounds SpriteMask::WorldBounds() const { return Quad(sprite.get(), GetTransform(), false, false).GetBounds(); }

void SpriteMask::Draw(Painter& painter, const Paint& paint, int /*material_index*/) {
  if (!sprite) return;
  const Color32 cutoff = Color32::From(Color::White().WithAlpha(alphaCutoff));  // The shader reads it there.
  // Takes only the material from `paint`; the other settings fall back to their defaults, and the
  // quad is marked as writing the mask.
  Quad(sprite.get(), GetTransform(), false, false)
      .Draw(painter, {.material = paint.material, .writesMask = true}, *sprite, cutoff);
}

const Material& SpriteMask::DefaultMaterial() const { return *Material::Builtin(BuiltinShaders::kSpriteMask); }

void SpriteMask::Describe(Type<SpriteMask>& type) {
  type.Field("sprite", &SpriteMask::sprite, kVisibleToLua)
      .Field("alphaCutoff", &SpriteMask::alphaCutoff, kVisibleToLua);
}

}  // namespace Engine
