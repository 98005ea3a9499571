// Quadratic and cubic Bezier curves.
#pragma once

#include "engine/math/vector.h"

namespace Yelk {

/// A cubic curve that keeps its polynomial between evaluations. The points may be written freely.
class Bezier {
 public:
  Bezier() = default;
  Bezier(Engine::Vector3 start, Engine::Vector3 control1, Engine::Vector3 control2, Engine::Vector3 end)
      : p0(start), p1(control1), p2(control2), p3(end) {}

  /// Runs on beyond its ends for a `t` outside 0 to 1.
  Engine::Vector3 GetPointAtTime(float t);

  Engine::Vector3 p0, p1, p2, p3;
  float ti = 0;

 private:
  void RefreshCoefficients();

  Engine::Vector3 b0, b1, b2, b3;  // The points that the coefficients were computed from.
  Engine::Vector3 m_cubic, m_square, m_linear;
};

/// All but the quadratic derivative hold `t` between 0 and 1.
namespace BezierUtility {

Engine::Vector3 GetPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t);
Engine::Vector3 GetFirstDerivative(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t);
Engine::Vector3 GetPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, float t);
Engine::Vector3 GetFirstDerivative(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3,
                                   float t);

}  // namespace BezierUtility
}  // namespace Yelk
