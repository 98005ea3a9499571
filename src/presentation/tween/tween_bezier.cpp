/*
 * Adds four offsets to the object's world position to get the points of a cubic curve, and puts
 * `targetObj` at the place that the current progress gives.
 */
#include "presentation/tween/tween_bezier.h"

#include "engine/reflect/type.h"

namespace Yelk {

void TweenBezier::Start() {
  TweenPath::Start();
  ReBuildBezier();
}

void TweenBezier::ReBuildBezier() {
  const Engine::Vector3 origin = GetTransform().Position();
  _bezier.p0 = origin + pointS;
  _bezier.p1 = origin + pointC1;
  _bezier.p2 = origin + pointC2;
  _bezier.p3 = origin + pointE;
}

void TweenBezier::TweenUpdate() {
  // The points are absolute, so without this the curve would stay where the object stood at the
  // start. An object at (10, 0, 0) puts the default `pointS` at (5, 0, 0).
  ReBuildBezier();
  if (targetObj) targetObj->SetPosition(_bezier.GetPointAtTime(CalcProcess()));
}

void TweenBezier::Describe(Engine::Type<TweenBezier>& type) {
  type.Field("targetObj", &TweenBezier::targetObj)
      .Field("pointS", &TweenBezier::pointS)
      .Field("pointE", &TweenBezier::pointE)
      .Field("pointC1", &TweenBezier::pointC1)
      .Field("pointC2", &TweenBezier::pointC2);
}

}  // namespace Yelk
