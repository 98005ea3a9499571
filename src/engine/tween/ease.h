// The standard easing curves, shared by everything that tweens.
#pragma once

namespace Engine {

/// After Linear, each family comes as In, Out and InOut, in that order.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The eased fraction at `progress`, which is held within 0 to 1; both ends are exact. An unknown ease is linear.
float Eased(Ease ease, float progress);

}  // namespace Engine
