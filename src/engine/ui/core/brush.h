// Draws pictures and shapes into a quad list.
#pragma once

#include <array>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/ui/core/texture_region.h"

namespace Engine {

class QuadList;
class Material;

/// A small value that is handed down a tree of elements. Its own space has y downward.
class Brush {
 public:
  /// `pixels_per_unit` is the scale at which text is made sharp.
  Brush(QuadList& list, const Matrix4& to_pixels, float pixels_per_unit)
      : m_list(&list), m_toPixels(to_pixels), m_pixelsPerUnit(pixels_per_unit) {}

  /// For a child whose space is `to_parent`, faded by `alpha`.
  Brush Within(const Matrix4& to_parent, float alpha) const;
  /// `material` must outlive the frame; none is the built-in one.
  Brush With(const Material* material) const;
  /// Lets what is drawn join an earlier draw call wherever that cannot change the picture.
  Brush Batching() const;

  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  /// The nearest point that lies on the pixel grid; the point itself while the brush is scaled or turned.
  Vector2 Snapped(Vector2 point) const;

  /// Stretches the picture over `box`. A nine-slice picture keeps its borders as long as they fit.
  void Picture(const TextureRegion& picture, const Rect& box, Color color) const { Picture(picture, box, box, color); }
  /// The same, leaving out what lies outside `clip`.
  void Picture(const TextureRegion& picture, const Rect& box, const Rect& clip, Color color) const;
  void Fill(const Rect& box, Color color) const { Picture({}, box, color); }
  /// A line along the inside of the box's edge.
  void Frame(const Rect& box, float thickness, Color color) const;
  void Ellipse(const Rect& box, Color color) const;

 private:
  using Corners = std::array<Vector2, 4>;

  void Slice(const TextureRegion& picture, const Rect& box, const Rect& fraction, const Rect& clip, Color color) const;
  void Quad(const std::shared_ptr<Texture>& texture, const Corners& points, const Corners& uv, Color color) const;

  QuadList* m_list;
  Matrix4 m_toPixels;
  float m_pixelsPerUnit;
  float m_alpha = 1;
  const Material* m_material = nullptr;
  bool m_batching = false;
};

}  // namespace Engine
