/*
 * Maps one progress value onto a chain of cubic curves that share their end points, and puts
 * `targetObj` there. `points` holds the curves in local space and `modes` the rule for each joint,
 * so whatever adds or removes a curve has to change both lists together. The editing methods pass
 * through `EnforceMode`, which moves the tangent opposite the edited one, except for `RemoveCurve`
 * and `Reset`.
 */
#include "presentation/tween/tween_bezier_multi.h"

#include "engine/reflect/type.h"
#include "presentation/tween/bezier.h"

namespace Yelk {

using Engine::At;
using Engine::Vector3;

// Each curve gets an equal share of `t`, whatever its length. With 7 points, so 2 curves, a `t` of
// 0.625 gives 1.25: the curve from point 3, a quarter of the way along. A `t` of 1 gives 2, past
// the last curve, and so is read as the end of the curve from point 3.
Vector3 TweenBezierMulti::Evaluate(Formula& formula, float t) const {
  const float along = Engine::Mathf::Clamp01(t) * static_cast<float>(CurveCount());
  const int curve = Engine::Mathf::ToInt(along);
  const bool at_end = curve >= CurveCount();
  const int first = at_end ? controlPointCount() - 1 - kPointsPerCurve : curve * kPointsPerCurve;
  return formula(At(points, first), At(points, first + 1), At(points, first + 2), At(points, first + 3),
                 at_end ? 1 : along - static_cast<float>(curve));
}

Vector3 TweenBezierMulti::GetPoint(float t) const {
  return GetTransform().TransformPoint(Evaluate(BezierUtility::GetPoint, t));
}

Vector3 TweenBezierMulti::GetVelocity(float t) const {
  // A velocity has a direction but no place, so the object's translation must not enter it, as it
  // does in `GetPoint`.
  return GetTransform().LocalToWorld().MultiplyVector(Evaluate(BezierUtility::GetFirstDerivative, t));
}

void TweenBezierMulti::TweenUpdate() {
  if (targetObj && CurveCount() > 0) targetObj->SetPosition(GetPoint(CalcProcess()));
}

void TweenBezierMulti::SetControlPoint(int index, Vector3 point) {
  const Vector3 moved = point - std::exchange(At(points, index), point);
  // Moving joint 3 by (1, 0, 0) moves points 2 and 4 by the same, which keeps the shape of both
  // tangents.
  if (index % kPointsPerCurve == 0) {
    if (index > 0) points[index - 1] += moved;
    if (index + 1 < controlPointCount()) points[index + 1] += moved;
  }
  EnforceMode(index);
}

void TweenBezierMulti::SetControlPointMode(int index, BezierControlPointMode mode) {
  At(modes, JointOf(index)) = mode;
  EnforceMode(index);
}

void TweenBezierMulti::EnforceMode(int index) {
  const int joint = JointOf(index);
  // The first and the last joint have a tangent on one side only, so there is nothing to match.
  if (joint == 0 || At(modes, joint) == BezierControlPointMode::Free || joint == std::ssize(modes) - 1) return;
  const int middle = joint * kPointsPerCurve;
  // The tangent on the edited side leads; for the joint itself that is the one before it. Editing
  // point 4 moves point 2, and editing point 2 or 3 moves point 4.
  const int toward_enforced = index <= middle ? 1 : -1;
  const Vector3 pivot = At(points, middle);
  Vector3& enforced = At(points, middle + toward_enforced);
  Vector3 tangent = pivot - At(points, middle - toward_enforced);
  // With the pivot at x 3 and the leading tangent at x 5, `Mirrored` puts the other at x 1;
  // `Aligned` keeps its old distance, so one that was 1 away lands at x 2.
  if (modes[joint] == BezierControlPointMode::Aligned) tangent = Normalized(tangent) * Distance(pivot, enforced);
  enforced = pivot + tangent;
}

void TweenBezierMulti::AddCurve() {
  const int last = controlPointCount() - 1;
  const BezierControlPointMode mode = At(modes, std::ssize(modes) - 1);
  // Each new point builds on the one just added: after a last point at x 4 come 5, 6 and 7.
  for (int i = 0; i < kPointsPerCurve; ++i) points.push_back(At(points, last + i) + Vector3::Right());
  modes.push_back(mode);
  // The old end is now an inner joint, so its mode starts to count; this adjusts the first new
  // point and leaves the old curve as it was.
  EnforceMode(last);
}

void TweenBezierMulti::RemoveCurve(int index) {
  if (index < kPointsPerCurve || controlPointCount() <= kPointsPerCurve + 1) return;
  const int curve = (index - 1) / kPointsPerCurve;
  if (curve >= CurveCount() || curve >= std::ssize(modes)) Engine::ThrowOutOfRange(index, points.size());
  const int start = curve * kPointsPerCurve;
  const bool is_last = start + kPointsPerCurve + 1 >= controlPointCount();
  // An inner curve goes with its end joint and that joint's two tangents, so its neighbours stay
  // joined: of 10 points, index 5 erases 5 to 7. The last curve has nothing after it and loses its
  // own final three: of 7 points, index 5 erases 4 to 6.
  const auto first = points.begin() + start + (is_last ? 1 : 2);
  points.erase(first, first + kPointsPerCurve);
  modes.erase(modes.begin() + curve);
}

void TweenBezierMulti::Reset() {
  points = {{1, 0, 0}, {2, 0, 1}, {3, 0, -1}, {4, 0, 0}};
  modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

void TweenBezierMulti::Describe(Engine::Type<TweenBezierMulti>& type) {
  using enum BezierControlPointMode;
  Engine::RegisterEnum<BezierControlPointMode>("BezierControlPointMode",
                                               {{"Free", Free}, {"Aligned", Aligned}, {"Mirrored", Mirrored}});
  type.Field("points", &TweenBezierMulti::points)
      .Field("modes", &TweenBezierMulti::modes)
      .Field("targetObj", &TweenBezierMulti::targetObj);
}

}  // namespace Yelk
