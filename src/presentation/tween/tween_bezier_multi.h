// Carries its target along a spline of joined cubic curves in the space of the tween's own object.
#pragma once

#include <vector>

#include "presentation/tween/tween_path.h"

namespace Yelk {

/// How the two tangents of a joint hang together: not at all, in direction, or in length too.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

/// With fewer than four points nothing moves, and asking for a place on the spline throws, as any bad index does.
class TweenBezierMulti : public TweenPath {
 public:
  static void Describe(Engine::Type<TweenBezierMulti>& type);

  int controlPointCount() const { return static_cast<int>(points.size()); }
  int CurveCount() const { return (controlPointCount() - 1) / kPointsPerCurve; }
  Engine::Vector3 GetControlPoint(int index) const { return Engine::At(points, index); }

  /// In the world, at `t` from 0 to 1.
  Engine::Vector3 GetPoint(float t) const;
  Engine::Vector3 GetVelocity(float t) const;
  Engine::Vector3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }

  // For an editing tool.
  /// A joint takes its two tangents with it.
  void SetControlPoint(int index, Engine::Vector3 point);
  BezierControlPointMode GetControlPointMode(int index) const { return Engine::At(modes, JointOf(index)); }
  void SetControlPointMode(int index, BezierControlPointMode mode);
  void AddCurve();
  /// The first point and the only curve stay.
  void RemoveCurve(int index);
  void Reset();

  std::vector<Engine::Vector3> points;        // Every third, from the first, is a joint.
  std::vector<BezierControlPointMode> modes;  // One for each joint.

 protected:
  void TweenUpdate() override;

 private:
  static constexpr int kPointsPerCurve = 3;
  using Formula = Engine::Vector3(Engine::Vector3, Engine::Vector3, Engine::Vector3, Engine::Vector3, float);

  static int JointOf(int index) { return (index + 1) / kPointsPerCurve; }
  Engine::Vector3 Evaluate(Formula& formula, float t) const;
  void EnforceMode(int index);
};

}  // namespace Yelk
