#include "presentation/model_view/background_quad.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/toolkit/pictures.h"

namespace Presentation {
namespace {

using Engine::Rect;
using Engine::Vector2;

/// Zero along a side with no length.
Vector2 Fraction(Vector2 part, Vector2 whole) {
  return {whole.x != 0 ? part.x / whole.x : 0, whole.y != 0 ? part.y / whole.y : 0};
}

/// The piece of `uv` between two points of a rectangle of `size`, both from its bottom left and clamped into it.
Rect Piece(const Rect& uv, Vector2 size, Vector2 low, Vector2 high) {
  const auto at = [&](Vector2 point) {
    const Vector2 share = Fraction(point, size);
    return Vector2{Engine::Mathf::Lerp(uv.x, uv.XMax(), share.x), Engine::Mathf::Lerp(uv.y, uv.YMax(), share.y)};
  };
  return Rect::FromMinMax(at(low), at(high));
}

/// From y downward to y upward, in a space of that height.
Rect Flipped(const Rect& rect, float height) { return {rect.x, height - rect.YMax(), rect.width, rect.height}; }

Rect PieceOfMiddle(const Engine::TextureRegion& picture, const Rect& grid, Vector2 size, const Rect& area) {
  const Rect middle = Flipped(grid, picture.size.y);
  const Rect middle_uv = Piece(picture.uv, picture.size, middle.Min(), middle.Max());
  // The upper edge is reduced by the top border, the lower by the bottom one.
  return Piece(middle_uv, size - (picture.size - grid.Size()), area.Min() - middle.Min(), area.Max() - grid.Min());
}

}  // namespace

Rect GetImageUVRect(const Engine::Toolkit::Image& image, Rect area, std::array<Vector2, 4>& uv) {
  const Engine::TextureRegion& picture = Engine::Require(image.Picture(), "the loader's picture");
  const Vector2 size = image.Size();
  area = Flipped(area.Intersection(Rect::FromMinMax({}, size)), size.y);
  const Rect result = picture.grid ? PieceOfMiddle(picture, *picture.grid, size, area)
                                   : Piece(picture.uv, size, area.Min(), area.Max());
  uv = {{result.Min(), {result.x, result.YMax()}, result.Max(), {result.XMax(), result.y}}};
  for (Vector2& corner : uv) corner = picture.Stored(corner);
  return result;
}

std::shared_ptr<Engine::Mesh> MakeBackgroundQuad(const Engine::Toolkit::Image& first,
                                                 const Engine::Toolkit::Image* second, Rect area) {
  constexpr Engine::Color kWhite = Engine::Color::White();
  std::array<Vector2, 4> uv;
  const Rect covered = GetImageUVRect(first, area, uv);
  std::array<Engine::Vector3, 4> vertices;
  std::ranges::transform(uv, vertices.begin(), [&](Vector2 corner) {
    const Vector2 place = Fraction(corner - covered.Min(), covered.Size()) * 2 - Vector2::One();
    return Engine::Vector3{place.x, place.y, 0};
  });

  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  if (second) {
    GetImageUVRect(*second, area, uv);
    mesh->SetUv2(uv);
  }
  mesh->SetColors(std::array{kWhite, kWhite, kWhite, kWhite});
  mesh->SetTriangles(std::array{0, 1, 2, 2, 3, 0});
  mesh->SetBounds(Engine::Renderer::kEverywhere);
  return mesh;
}

}  // namespace Presentation
