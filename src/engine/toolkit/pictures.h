// The widgets that show a picture or a shape.
#pragma once

#include "engine/math/color.h"
#include "engine/toolkit/widget.h"
#include "engine/ui/core/texture_region.h"

namespace Engine::Toolkit {

/// A picture, stretched to its size.
class Image : public Widget {
 public:
  static void Describe(Type<Image>& type);

  Image() = default;
  /// Both take the picture's size.
  explicit Image(std::shared_ptr<const TextureRegion> picture);
  explicit Image(const std::shared_ptr<Texture>& texture);

  /// May be null; has no texture while its package's assets are unloaded.
  const std::shared_ptr<const TextureRegion>& Picture() const { return m_picture; }
  void Assemble(const Package& package, const std::string& path) override;

  Color color = Color::White();

 protected:
  void Paint(const Brush& brush) const override;

  std::string m_url;
  std::shared_ptr<const TextureRegion> m_picture;
};

/// An image whose picture is chosen, and changed, by address.
class Loader : public Image {
 public:
  static void Describe(Type<Loader>& type);

  const std::string& Url() const { return m_url; }
  /// "ui://Package/image". It shows nothing for an empty address, or with a warning for an unknown one.
  void SetUrl(std::string url);
  Vector2 Size() const override;

  /// Whether it always has its picture's size.
  bool autoSize = false;
};

/// A plain shape, or a place holder that shows another widget. While it is neither, presses go through it.
class Graph : public Widget {
 public:
  static void Describe(Type<Graph>& type);

  enum class Shape { None, Rect, Ellipse };

  /// Stretched over the graph. Null shows nothing.
  void SetContent(std::shared_ptr<Image> content) { m_content = std::move(content); }
  const std::shared_ptr<Image>& Content() const { return m_content; }

  Shape shape = Shape::None;
  Color fillColor = Color::White();
  /// The border of a rectangle.
  float lineSize = 0;
  Color lineColor = Color::Black();

 protected:
  void Paint(const Brush& brush) const override;
  Widget* HitSelf(Vector2 point) override;

 private:
  std::shared_ptr<Image> m_content;
};

}  // namespace Engine::Toolkit
