// Rectangles, boxes, rays and planes.
#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Engine {

/// Half open: it holds its low edges and not its high ones.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return Min() + Size() / 2; }

  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }
  /// All zero when they do not overlap.
  Rect Intersection(const Rect& other) const {
    return Overlaps(other) ? FromMinMax(Engine::Max(Min(), other.Min()), Engine::Min(Max(), other.Max())) : Rect{};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // Half the size.

  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr Vector3 Size() const { return extents * 2; }

  bool Contains(Vector3 point) const { return Intersects({point, {}}); }
  bool Intersects(const Bounds& other) const {
    const Vector3 gap = other.center - center;
    const Vector3 reach = extents + other.extents;
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
  }
  void Encapsulate(Vector3 point) { *this = FromMinMax(Engine::Min(Min(), point), Engine::Max(Max(), point)); }

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

struct Ray {
  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction = Vector3::Forward();  // Of length 1, or zero.
};

/// The points p with Dot(normal, p) + distance = 0; at first the ground.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0;

  static Plane Through(Vector3 point, Vector3 normal) {
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
  }

  /// Negative behind the plane.
  constexpr float DistanceTo(Vector3 point) const { return Dot(normal, point) + distance; }

  /// How far along the ray the plane lies; none when it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (std::abs(approach) < 1e-8f) return std::nullopt;
    const float along = -DistanceTo(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
  }
};

}  // namespace Engine
