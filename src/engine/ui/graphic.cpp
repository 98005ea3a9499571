/*
 * Implements the graphics that paint themselves through a `Brush` into a box with y downward. Each
 * `Paint` gathers what its fields say at that moment, a texture region or a text style, and hands
 * it on with the colour. Colours pass through `DrawnColor`, which is how a tint reaches the screen
 * without changing `color`.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/core/brush.h"
#include "engine/ui/core/quad_list.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

TextureRegion RegionOf(const Sprite& sprite, bool sliced) {
  TextureRegion region{sprite.GetTexture(), sprite.UvRect(), sprite.GetRect().Size()};
  // The border comes as left, bottom, right, top, while the grid has y downward, so its minimum
  // takes the top and its maximum the bottom. A 30 by 20 sprite with border (4, 3, 4, 5) gets a
  // grid from (4, 5) to (26, 17).
  if (const auto [left, bottom, right, top] = sprite.Border(); sliced && sprite.Border() != Vector4()) {
    region.grid = Rect::FromMinMax({left, top}, region.size - Vector2{right, bottom});
  }
  return region;
}

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
  // `material` is entered twice: as the stored field, which may be null, and as a property whose
  // getter falls back to the shared default.
  type.Field("color", &Graphic::color, kVisibleToLua)
      .Field("raycastTarget", &Graphic::raycastTarget, kVisibleToLua)
      .Field("material", &Graphic::m_material)
      .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
      .Property("rectTransform", &Graphic::GetRectTransform);
}

RectTransform& Graphic::GetRectTransform() const { return Require(AsRect(GetTransform()), "the graphic's rectangle"); }

const std::shared_ptr<Material>& Graphic::GetMaterial() const {
  return m_material ? m_material : QuadList::DefaultMaterial();
}

// Provides the rectangle that `GetRectTransform` requires.
void Graphic::OnCreate() { GetGameObject().GetOrAddComponent<RectTransform>(); }

void Image::Describe(Type<Image>& type) {
  type.Field("sprite", &Image::sprite, kVisibleToLua)
      .Field("imageType", &Image::imageType, kVisibleToLua)
      .Field("fillMethod", &Image::fillMethod, kVisibleToLua)
      .Field("fillAmount", &Image::fillAmount, kVisibleToLua)
      .Enum<ImageType>("ImageType",
                       {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}})
      .Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}})
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = GetRectTransform();
  // The anchors must coincide for the size delta to be the size itself; with stretched anchors the
  // parent's share would be added to it.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(sprite->GetRect().Size());
}

void Image::Paint(const Brush& brush, const Rect& box) {
  const TextureRegion region = sprite ? RegionOf(*sprite, imageType != ImageType::Simple) : TextureRegion();
  // A sprite without a texture paints nothing, whereas no sprite at all leaves an empty region and
  // paints a plain rectangle.
  if (sprite && !region.texture) return;
  brush.Picture(region, box, imageType == ImageType::Filled ? FilledPart(box) : box, DrawnColor());
}

Rect Image::FilledPart(const Rect& box) const {
  const float amount = Mathf::Clamp01(fillAmount);
  if (fillMethod == FillMethod::Horizontal) return {box.x, box.y, box.width * amount, box.height};
  // With y downward, filling from the bottom moves the top edge: a box at y 10 with height 40 and
  // amount 0.25 gives y 40 and height 10.
  return {box.x, box.YMax() - box.height * amount, box.width, box.height * amount};
}

void RawImage::Describe(Type<RawImage>& type) { type.Field("texture", &RawImage::texture, kVisibleToLua); }

void RawImage::Paint(const Brush& brush, const Rect& box) { brush.Picture({texture}, box, DrawnColor()); }

void Text::Describe(Type<Text>& type) {
  type.Field("text", &Text::text, kVisibleToLua)
      .Field("fontSize", &Text::fontSize, kVisibleToLua)
      .Field("bold", &Text::bold, kVisibleToLua)
      .Field("alignment", &Text::alignment, kVisibleToLua)
      .Field("wrap", &Text::wrap, kVisibleToLua)
      .Field("outline", &Text::outline, kVisibleToLua)
      .Field("outlineColor", &Text::outlineColor, kVisibleToLua)
      .Property("preferredSize", &Text::PreferredSize);
}

Vector2 Text::PreferredSize() {
  // Without wrapping the width is infinite, so the rectangle never breaks a line.
  return m_block.Measure(text, Style(), wrap ? GetRectTransform().GetRect().width : Mathf::kInfinity);
}

void Text::Paint(const Brush& brush, const Rect& box) { m_block.Draw(brush, text, Style(), box, wrap); }

// The tint reaches the letters through `DrawnColor`; the outline's colour is passed as it stands.
TextStyle Text::Style() const { return {nullptr, fontSize, bold, DrawnColor(), outline, outlineColor, alignment}; }

}  // namespace Engine
