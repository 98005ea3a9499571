/*
 * Evaluates Bezier curves in two ways: `Bezier` caches polynomial coefficients and renews them
 * when a point has changed, while `BezierUtility` weighs the points afresh on each call.
 */
#include "presentation/tween/bezier.h"

namespace Yelk {

using Engine::Vector3;
using Engine::Mathf::Clamp01;

Vector3 Bezier::GetPointAtTime(float t) {
  RefreshCoefficients();
  return ((m_cubic * t + m_square) * t + m_linear) * t + p0;
}

void Bezier::RefreshCoefficients() {
  if (Approximately(p0, b0) && Approximately(p1, b1) && Approximately(p2, b2) && Approximately(p3, b3)) return;
  m_linear = (p1 - p0) * 3;
  m_square = (p2 - p1) * 3 - m_linear;
  // The cubic term is whatever remains, so that at `t` = 1 the three terms and `p0` add up to
  // `p3`.
  m_cubic = p3 - p0 - m_linear - m_square;
  b0 = p0;
  b1 = p1;
  b2 = p2;
  b3 = p3;
}

Vector3 BezierUtility::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  t = Clamp01(t);
  const float s = 1 - t;
  return p0 * (s * s) + p1 * (2 * s * t) + p2 * (t * t);
}

Vector3 BezierUtility::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

Vector3 BezierUtility::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  t = Clamp01(t);
  const float s = 1 - t;
  return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
}

Vector3 BezierUtility::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  // A cubic's derivative is three times the quadratic curve over the differences of its points;
  // `GetPoint` does the clamping.
  return GetPoint(p1 - p0, p2 - p1, p3 - p2, t) * 3;
}

}  // namespace Yelk
