// The easing equations for scripts, in their classic form: time t, start value b, change c and duration d.
#pragma once

#include "engine/base/shared.h"

namespace Client {

/// Scripts also have one function for each equation, under its name.
struct EasingManager {
  static void Describe(Engine::Type<EasingManager>& type);

  // clang-format off
  enum class EasingEquation {
    Linear,
    QuadEaseOut,    QuadEaseIn,    QuadEaseInOut,    QuadEaseOutIn,
    ExpoEaseOut,    ExpoEaseIn,    ExpoEaseInOut,    ExpoEaseOutIn,
    CubicEaseOut,   CubicEaseIn,   CubicEaseInOut,   CubicEaseOutIn,
    QuartEaseOut,   QuartEaseIn,   QuartEaseInOut,   QuartEaseOutIn,
    QuintEaseOut,   QuintEaseIn,   QuintEaseInOut,   QuintEaseOutIn,
    CircEaseOut,    CircEaseIn,    CircEaseInOut,    CircEaseOutIn,
    SineEaseOut,    SineEaseIn,    SineEaseInOut,    SineEaseOutIn,
    ElasticEaseOut, ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn,
    BounceEaseOut,  BounceEaseIn,  BounceEaseInOut,  BounceEaseOutIn,
    BackEaseOut,    BackEaseIn,    BackEaseInOut,    BackEaseOutIn,
  };
  // clang-format on

  /// An unknown equation is linear. All others hold the progress within 0 to 1.
  static float GetEaseProgress(EasingEquation ease_type, float linear_progress);
  /// `finalValue` is the change, not the end.
  static float GetEaseProgress(EasingEquation ease_type, float currentTime, float fistValue, float finalValue,
                               float duration);
  /// Out for In, OutIn for InOut, and the other way round.
  static EasingEquation GetEaseTypeOpposite(EasingEquation ease_type);
};

}  // namespace Client
