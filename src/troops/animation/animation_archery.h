// The animator of ranged soldiers: it shoots as its attack passes the trigger frame.
#pragma once

#include "troops/animation/shooting_animation.h"

namespace Troop {

class AnimationArchery : public ShootingAnimation {
 protected:
  void StepFrame() override {
    if (StepToShot()) ShootAtTarget();
  }
};

}  // namespace Troop
