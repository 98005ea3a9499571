/*
 * Finds and draws the pictures of the toolkit's widgets. An address is looked up when the widget
 * is assembled or given a new one, and the region found is kept, while its texture is checked at
 * each paint. `Image` and `Graph` paint through one helper, and `Loader` inherits that but answers
 * for its own size.
 */
#include "engine/toolkit/pictures.h"

#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/toolkit/package.h"
#include "engine/ui/core/brush.h"

namespace Engine::Toolkit {
namespace {

// The size comes from the caller and the colour from the image, so a graph can stretch its content
// over itself, whatever size the content has.
void PaintPicture(const Brush& brush, const Image& image, Vector2 size) {
  const auto& picture = image.Picture();
  if (picture && picture->texture) brush.Picture(*picture, Rect::FromMinMax({}, size), image.color);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Constructor<std::shared_ptr<Texture>>().Field("url", &Image::m_url).Field("color", &Image::color, kVisibleToLua);
}

Image::Image(std::shared_ptr<const TextureRegion> picture) : m_picture(std::move(picture)) {
  Widget::SetSize(Require(m_picture, "the picture").size);
}

Image::Image(const std::shared_ptr<Texture>& texture)
    : Image(std::make_shared<TextureRegion>(
          TextureRegion{.texture = texture, .size = Require(texture, "the texture").Size()})) {}

void Image::Assemble(const Package& package, const std::string& /*path*/) {
  m_url = package.Address(m_url);
  m_picture = Package::FindPicture(m_url);
  // Only a widget without a size takes the picture's. A loader with `autoSize` already answers
  // with the picture's size here, so its stored size stays as it was.
  if (m_picture && Size() == Vector2()) SetSize(m_picture->size);
}

void Image::Paint(const Brush& brush) const { PaintPicture(brush, *this, Size()); }

void Loader::Describe(Type<Loader>& type) {
  type.Field("autoSize", &Loader::autoSize, kVisibleToLua).Property("url", &Loader::Url, &Loader::SetUrl);
}

void Loader::SetUrl(std::string url) {
  m_url = std::move(url);
  m_picture = Package::FindPicture(m_url);
}

Vector2 Loader::Size() const {
  // The stored size is passed over, not lost: it counts again once `autoSize` is off.
  if (!autoSize) return Widget::Size();
  return m_picture ? m_picture->size : Vector2();
}

void Graph::Describe(Type<Graph>& type) {
  type.Enum<Shape>("Shape", {{"None", Shape::None}, {"Rect", Shape::Rect}, {"Ellipse", Shape::Ellipse}})
      .Field("shape", &Graph::shape, kVisibleToLua)
      .Field("fillColor", &Graph::fillColor, kVisibleToLua)
      .Field("lineSize", &Graph::lineSize, kVisibleToLua)
      .Field("lineColor", &Graph::lineColor, kVisibleToLua)
      .Property("content", &Graph::m_content);
}

void Graph::Paint(const Brush& brush) const {
  const Rect box = Rect::FromMinMax({}, Size());
  if (shape == Shape::Ellipse) brush.Ellipse(box, fillColor);
  if (shape == Shape::Rect) {
    brush.Fill(box, fillColor);
    brush.Frame(box, lineSize, lineColor);
  }
  // Painted last, over the shape. Only the content's picture and colour are used, not its own
  // size.
  if (m_content) PaintPicture(brush, *m_content, Size());
}

Widget* Graph::HitSelf(Vector2 point) { return shape != Shape::None || m_content ? Widget::HitSelf(point) : nullptr; }

}  // namespace Engine::Toolkit
