#include "engine/ui/text_mesh.h"

#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/ui/core/brush.h"

namespace Engine {

void TextMesh::Describe(Type<TextMesh>& type) {
  type.Field("text", &TextMesh::text, kVisibleToLua)
      .Field("characterSize", &TextMesh::characterSize, kVisibleToLua)
      .Field("fontSize", &TextMesh::fontSize, kVisibleToLua)
      .Field("bold", &TextMesh::bold, kVisibleToLua)
      .Field("anchor", &TextMesh::anchor, kVisibleToLua)
      .Field("color", &TextMesh::color, kVisibleToLua)
      .Field("outline", &TextMesh::outline, kVisibleToLua)
      .Field("outlineColor", &TextMesh::outlineColor, kVisibleToLua);
}

Bounds TextMesh::WorldBounds() const {
  const Vector2 reach = m_block.Measure(text, Style(), Mathf::kInfinity);
  return Transformed({{}, {reach.x + outline, reach.y + outline, 0}}, PixelsToWorld());
}

void TextMesh::Draw(Painter& painter, const Paint& paint, int /*material_index*/) {
  m_list.Clear();
  m_block.Draw(Brush(m_list, {}, 1), text, Style(), {}, /*wrap=*/false);
  m_list.Draw(painter, paint, PixelsToWorld());
}

TextStyle TextMesh::Style() const { return {nullptr, fontSize, bold, color, outline, outlineColor, anchor}; }

Matrix4 TextMesh::PixelsToWorld() const {
  const float unit = characterSize / fontSize;
  return GetTransform().LocalToWorld() * Matrix4::TRS({}, {}, {unit, -unit, 1});
}

}  // namespace Engine
