// What a canvas draws: images, raw images and texts.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/core/text_block.h"

namespace Engine {

class Material;
class RectTransform;
class Sprite;
class Texture;

/// Fills its object's rectangle, which takes the place of a plain transform. An object shows one graphic.
class Graphic : public Behaviour {
 public:
  static void Describe(Type<Graphic>& type);

  RectTransform& GetRectTransform() const;
  /// Its own, or else the one that all graphics share. Never a copy, and never null.
  const std::shared_ptr<Material>& GetMaterial() const;
  void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
  /// Multiplies the colour; for the button that the graphic belongs to.
  void SetTint(Color tint) { m_tint = tint; }

  /// `box` is its rectangle with y downward.
  virtual void Paint(const Brush& brush, const Rect& box) = 0;

  Color color = Color::White();
  /// Whether pointers hit it, even where it is transparent.
  bool raycastTarget = true;

 protected:
  void OnCreate() override;
  Color DrawnColor() const { return color * m_tint; }

 private:
  std::shared_ptr<Material> m_material;
  Color m_tint = Color::White();
};

/// A sprite, or with none a plain rectangle.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  /// `Sliced` and `Filled` keep the sprite's border from stretching.
  enum class ImageType { Simple, Sliced, Filled };
  /// From the left, or from the bottom.
  enum class FillMethod { Horizontal, Vertical };

  /// Gives the rectangle the sprite's size in pixels.
  void SetNativeSize();
  void Paint(const Brush& brush, const Rect& box) override;

  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Drawn as if held within 0 to 1.
  float fillAmount = 1;

 private:
  Rect FilledPart(const Rect& box) const;
};

/// Any texture, a render target too.
class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  void Paint(const Brush& brush, const Rect& box) override;

  std::shared_ptr<Texture> texture;
};

/// UTF-8 in the system's font. It may overflow its rectangle.
class Text : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  /// What the text takes at the rectangle's width.
  Vector2 PreferredSize();
  void Paint(const Brush& brush, const Rect& box) override;

  std::string text;
  float fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float outline = 0;
  Color outlineColor = Color::Black();

 private:
  TextStyle Style() const;

  TextBlock m_block;
};

}  // namespace Engine
