// Makes the effect tween kit and the projectile known to content.
#pragma once

namespace Presentation {

void RegisterEffectTweens();

}  // namespace Presentation
