// Text in the world.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/core/quad_list.h"
#include "engine/ui/core/text_block.h"

namespace Engine {

/// Lies in its object's xy plane, to be read looking along +z. Lines end only at line feeds.
class TextMesh : public Renderer {
 public:
  static void Describe(Type<TextMesh>& type);

  Bounds WorldBounds() const override;
  void Draw(Painter& painter, const Paint& paint, int material_index) override;

  std::string text;
  /// The size of the letters in units.
  float characterSize = 1;
  /// The pixels that they are made of, which is also what `outline` counts in.
  float fontSize = 48;
  bool bold = false;
  /// The point of the text that lies on the object.
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color color = Color::White();
  float outline = 0;
  Color outlineColor = Color::Black();

 private:
  TextStyle Style() const;
  Matrix4 PixelsToWorld() const;

  mutable TextBlock m_block;
  QuadList m_list;
};

}  // namespace Engine
