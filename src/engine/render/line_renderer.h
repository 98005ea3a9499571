// Ribbons along a line of points: given ones, or those that a moving object leaves behind.
#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace Engine {

/// `View` faces the camera; `Ground` lies flat.
enum class LineAlignment { View, Ground };
/// `Stretch` lays the texture once over the whole length; `Tile` once a unit.
enum class LineTextureMode { Stretch, Tile };

/// Width and colour blend from start to end along the length.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Type<RibbonRenderer>& type);

  Bounds WorldBounds() const override;
  void Draw(Painter& painter, const Paint& paint, int material_index) override;

  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();
  LineAlignment alignment = LineAlignment::View;
  LineTextureMode textureMode = LineTextureMode::Stretch;

 protected:
  /// Appends the line's points in the world, from its start.
  virtual void CollectPoints(std::vector<Vector3>& points) const = 0;

 private:
  std::span<const Vector3> DistinctPoints() const;
};

class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  /// Keeps the first points, and adds any more at the origin. Throws for a negative or absurd count.
  void SetPositionCount(int count);

  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;

 protected:
  void CollectPoints(std::vector<Vector3>& points) const override;
};

/// Starts at its object, and ends where that was `time` ago. Disabling it drops the trail.
class TrailRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  void Clear() { m_points.clear(); }
  int PositionCount() const { return static_cast<int>(m_points.size()); }

  /// Seconds of scaled time that a point lasts; the largest float keeps them all.
  float time = 5;
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void LateUpdate() override;

 protected:
  void OnDisable() override;
  void CollectPoints(std::vector<Vector3>& points) const override;

 private:
  struct Point {
    Vector3 position;
    double born = 0;
  };

  std::vector<Point> m_points;  // The oldest first.
};

}  // namespace Engine
