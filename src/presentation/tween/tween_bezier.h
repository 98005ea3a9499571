// Carries its target along one cubic curve, which moves, but does not turn, with the tween's own object.
#pragma once

#include "presentation/tween/bezier.h"
#include "presentation/tween/tween_path.h"

namespace Yelk {

class TweenBezier : public TweenPath {
 public:
  static void Describe(Engine::Type<TweenBezier>& type);

  void Start() override;
  void ReBuildBezier();
  /// For an editing tool.
  void Reset() { ReBuildBezier(); }

  // Offsets in the world's axes.
  Engine::Vector3 pointS{-5, 0, 0};
  Engine::Vector3 pointE{15, 0, 0};
  Engine::Vector3 pointC1{5, 0, 3};
  Engine::Vector3 pointC2{11, 0, -8};

 protected:
  void TweenUpdate() override;

 private:
  Bezier _bezier;
};

}  // namespace Yelk
