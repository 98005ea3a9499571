/*
 * Turns pictures, fills, frames and ellipses into quads for a QuadList. Pictures and fills go
 * through Slice, which clips them and works out their texture coordinates; these and the pieces of
 * an ellipse end in Quad, which applies the alpha and moves the corners to pixels. Within, With
 * and Batching return changed copies, so what is set for a child never reaches its parent or
 * siblings.
 */
#include "engine/ui/core/brush.h"

#include <algorithm>

#include "engine/ui/core/quad_list.h"

namespace Engine {
namespace {

constexpr int kEllipseQuads = 32;

/// The four cuts of a nine-slice picture along one axis.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> fraction;
};

// Borders that do not fit shrink by one factor, leaving the middle no length. For a size of 30
// with the grid from 10 to 20, a length of 10 from 0 gives shrink 0.5 and cuts at 0, 5, 5, 10,
// while the fractions stay 0, 1/3, 2/3, 1.
Cuts Cut(float start, float length, float size, float grid_start, float grid_end) {
  const float before = grid_start;
  const float after = size - grid_end;
  const float shrink = before + after > length ? length / (before + after) : 1;
  return {{start, start + before * shrink, start + length - after * shrink, start + length},
          {0, grid_start / size, grid_end / size, 1}};
}

// Bottom left, top left, top right, bottom right, as y points downward.
std::array<Vector2, 4> CornersOf(const Rect& box) {
  return {{{box.x, box.YMax()}, box.Min(), {box.XMax(), box.y}, box.Max()}};
}

}  // namespace

Brush Brush::Within(const Matrix4& to_parent, float alpha) const {
  Brush child = *this;
  // The child's matrix stands on the right, so a point goes to the parent's space first and then
  // to pixels.
  child.m_toPixels = m_toPixels * to_parent;
  child.m_alpha *= alpha;
  return child;
}

Brush Brush::With(const Material* material) const {
  Brush changed = *this;
  changed.m_material = material;
  return changed;
}

Brush Brush::Batching() const {
  Brush changed = *this;
  changed.m_batching = true;
  return changed;
}

Vector2 Brush::Snapped(Vector2 point) const {
  const Vector2 scale{m_toPixels.columns[0].x, m_toPixels.columns[1].y};
  // The y scale is negative because the brush has y downward and pixels have it upward.
  if (!Approximately(scale, Vector2{m_pixelsPerUnit, -m_pixelsPerUnit})) return point;
  const Vector3 pixel = m_toPixels.MultiplyPoint({point.x, point.y, 0});
  // The rounding error is in pixels, so it is divided by the scale: at scale 2, pixel x 10.6 moves
  // the point by 0.4 / 2 = 0.2 units.
  return point + Vector2{(std::round(pixel.x) - pixel.x) / scale.x, (std::round(pixel.y) - pixel.y) / scale.y};
}

void Brush::Picture(const TextureRegion& picture, const Rect& box, const Rect& clip, Color color) const {
  if (!picture.grid) return Slice(picture, box, {0, 0, 1, 1}, clip, color);
  const Cuts across = Cut(box.x, box.width, picture.size.x, picture.grid->x, picture.grid->XMax());
  const Cuts down = Cut(box.y, box.height, picture.size.y, picture.grid->y, picture.grid->YMax());
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& xs, const auto& ys) {
        return Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      };
      Slice(picture, cell(across.at, down.at), cell(across.fraction, down.fraction), clip, color);
    }
  }
}

void Brush::Frame(const Rect& box, float thickness, Color color) const {
  const float between = box.height - 2 * thickness;
  // The horizontal bars take the corners and the upright ones fit between them, so a translucent
  // colour is not laid down twice there.
  Fill({box.x, box.y, box.width, thickness}, color);
  Fill({box.x, box.YMax() - thickness, box.width, thickness}, color);
  Fill({box.x, box.y + thickness, thickness, between}, color);
  Fill({box.XMax() - thickness, box.y + thickness, thickness, between}, color);
}

void Brush::Ellipse(const Rect& box, Color color) const {
  const auto rim = [&](int step) {
    const float angle = Mathf::kPi * static_cast<float>(step) / kEllipseQuads;
    return box.Center() + Scale(box.Size() / 2, {std::cos(angle), std::sin(angle)});
  };
  // Each quad is the centre and three rim points, two steps of the rim. The 64 steps of pi / 32
  // make a full turn, and the last quad ends where the first began.
  for (int step = 0; step < 2 * kEllipseQuads; step += 2) {
    Quad(nullptr, {box.Center(), rim(step), rim(step + 1), rim(step + 2)}, {}, color);
  }
}

void Brush::Slice(const TextureRegion& picture, const Rect& box, const Rect& fraction, const Rect& clip,
                  Color color) const {
  const Rect seen = box.Intersection(clip);
  // Also drops the empty middle cells of a shrunken nine-slice, before the divisions by the box's
  // size.
  if (seen.width <= 0 || seen.height <= 0) return;
  const Corners points = CornersOf(seen);
  Corners uv;
  std::ranges::transform(points, uv.begin(), [&](Vector2 point) {
    // Measured against the whole box, so clipping cuts the picture instead of squeezing it: a box
    // 100 wide that is seen from 50 on starts at 0.5.
    const Vector2 along{(point.x - box.x) / box.width, (point.y - box.y) / box.height};
    return picture.UvAt(fraction.Min() + Scale(fraction.Size(), along));
  });
  Quad(picture.texture, points, uv, color);
}

void Brush::Quad(const std::shared_ptr<Texture>& texture, const Corners& points, const Corners& uv, Color color) const {
  QuadList::Quad quad{{}, uv, Color32::From(color.WithAlpha(color.a * m_alpha))};
  if (quad.color.a == 0) return;
  std::ranges::transform(points, quad.points.begin(), [&](Vector2 point) {
    return m_toPixels.MultiplyPoint({point.x, point.y, 0}).XY();
  });
  m_list->Add(quad, texture, m_material, m_batching);
}

}  // namespace Engine
