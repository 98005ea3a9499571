#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InExpo(float t) { return std::exp2(10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }

constexpr float kPeriod = 0.3f;
constexpr float kOvershoot = 1.70158f;

float Elastic(float t, float period) { return -InExpo(t) * std::sin((t - 1 - period / 4) * 2 * kPi / period); }
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float InElastic(float t) { return Elastic(t, kPeriod); }
float InBack(float t) { return Back(t, kOvershoot); }

// The halves of these two InOut forms are made stronger, since each has only half the time and height.
float HalfOfInOutElastic(float t) { return Elastic(t, kPeriod * 1.5f); }
float HalfOfInOutBack(float t) { return Back(t, kOvershoot * 1.525f); }

/// A drop and three ever lower rebounds, played backward.
float InBounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float apex, float height) { return height - (x - apex) * (x - apex); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.25f);
  if (x < 2.5f) return arc(2.25f, 0.0625f);
  return arc(2.625f, 0.015625f);
}

/// The In form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array kFamilies{InSine, InQuad, InCubic, InQuart, InQuint, InExpo, InCirc, InElastic, InBack, InBounce};

enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float progress) {
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;
  if (ease <= Ease::Linear || ease > Ease::InOutBounce) return progress;

  const int index = static_cast<int>(ease) - 1;
  auto in = kFamilies[index / kFormCount];
  if (ease == Ease::InOutElastic) in = HalfOfInOutElastic;
  if (ease == Ease::InOutBack) in = HalfOfInOutBack;
  switch (index % kFormCount) {
    case kIn:
      return in(progress);
    case kOut:
      return 1 - in(1 - progress);
    default:
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace Engine
