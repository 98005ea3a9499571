/*
 * Draws a text block as quads in the world. Layout happens in font pixels with y downward, and
 * `PixelsToWorld` alone carries the result into the object's space, for the bounds and the drawing
 * alike.
 */
#include "engine/ui/text_mesh.h"

#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/ui/core/brush.h"

namespace Engine {

void TextMesh::Describe(Type<TextMesh>& type) {
  type.Summary("Text in the world, in its object's xy plane, read looking along +z. Lines end only at line feeds.")
      .Field("text", &TextMesh::text, kVisibleToLua)
      .Field("characterSize", &TextMesh::characterSize, kVisibleToLua)
      .Doc(
          "How tall the font's size is in the object's own units, before its scale: letters of `fontSize` pixels "
          "span `characterSize` units. 1 by default.")
      .Field("fontSize", &TextMesh::fontSize, kVisibleToLua)
      .Doc(
          "The pixels that the letters are drawn with, which is also what `outline` counts in; it changes their "
          "sharpness, not their size in the world.")
      .Field("bold", &TextMesh::bold, kVisibleToLua)
      .Field("anchor", &TextMesh::anchor, kVisibleToLua)
      .Doc("The point of the text that lies on the object.")
      .Field("color", &TextMesh::color, kVisibleToLua)
      .Field("outline", &TextMesh::outline, kVisibleToLua)
      .Field("outlineColor", &TextMesh::outlineColor, kVisibleToLua);
}

Bounds TextMesh::WorldBounds() const {
  const Vector2 reach = m_block.Measure(text, Style(), Mathf::kInfinity);
  // `outline` counts in pixels as the measured size does, so the two are added before the matrix
  // converts them.
  return Transformed({{}, {reach.x + outline, reach.y + outline, 0}}, PixelsToWorld());
}

void TextMesh::Draw(Painter& painter, const Paint& paint, int /*material_index*/) {
  // The list is a member that outlasts the call; without clearing, each draw would add to the
  // quads of the last.
  m_list.Clear();
  m_block.Draw(Brush(m_list, {}, 1), text, Style(), {}, /*wrap=*/false);
  m_list.Draw(painter, paint, PixelsToWorld());
}

TextStyle TextMesh::Style() const { return {nullptr, fontSize, bold, color, outline, outlineColor, anchor}; }

Matrix4 TextMesh::PixelsToWorld() const {
  // A `characterSize` of 1 at `fontSize` 48 makes a pixel 1/48 unit, so 96 pixels span 2 units.
  // The negated y turns the downward layout upright.
  const float unit = characterSize / fontSize;
  return GetTransform().LocalToWorld() * Matrix4::TRS({}, {}, {unit, -unit, 1});
}

}  // namespace Engine
