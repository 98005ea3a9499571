// What the tweens that carry an object along a path have in common.
#pragma once

#include "presentation/tween/tween_base.h"

namespace Yelk {

class TweenPath : public TweenBase {
 public:
  Engine::Ref<TweenBase> SimulateCreate() override { return this; }

  /// With none, the clock runs and nothing moves.
  Engine::Ref<Engine::Transform> targetObj;

 protected:
  void RecordOrigin() override {
    if (targetObj) _originPos = targetObj->Position();
  }
  void RestoreOrigin() override {
    TweenBase::RestoreOrigin();
    if (targetObj) targetObj->SetPosition(_originPos);
  }

 private:
  Engine::Vector3 _originPos;
};

}  // namespace Yelk
