/*
 * Turns an equation number into a curve family and a form by arithmetic, then evaluates it with
 * the engine's ease functions. The enum, the family table and the forms therefore have to keep one
 * common order. Describe builds the script names from the same tables, and every script function
 * made there ends in GetEaseProgress.
 */
#include "worldmap/props/easing_manager.h"

#include <array>
#include <utility>

#include "engine/reflect/type.h"
#include "engine/tween/ease.h"

namespace Client {
namespace {

using Engine::Ease;
using Equation = EasingManager::EasingEquation;

struct Family {
  const char* name;
  Ease out;
  Ease in;
  Ease inOut;
};

// Both in the order of the equations.
constexpr std::array kFamilies{
    Family{"Quad", Ease::OutQuad, Ease::InQuad, Ease::InOutQuad},
    Family{"Expo", Ease::OutExpo, Ease::InExpo, Ease::InOutExpo},
    Family{"Cubic", Ease::OutCubic, Ease::InCubic, Ease::InOutCubic},
    Family{"Quart", Ease::OutQuart, Ease::InQuart, Ease::InOutQuart},
    Family{"Quint", Ease::OutQuint, Ease::InQuint, Ease::InOutQuint},
    Family{"Circ", Ease::OutCirc, Ease::InCirc, Ease::InOutCirc},
    Family{"Sine", Ease::OutSine, Ease::InSine, Ease::InOutSine},
    Family{"Elastic", Ease::OutElastic, Ease::InElastic, Ease::InOutElastic},
    Family{"Bounce", Ease::OutBounce, Ease::InBounce, Ease::InOutBounce},
    Family{"Back", Ease::OutBack, Ease::InBack, Ease::InOutBack},
};
enum Form { kOut, kIn, kInOut, kOutIn, kForms };
constexpr std::array<const char*, kForms> kFormNames{"EaseOut", "EaseIn", "EaseInOut", "EaseOutIn"};

// Counted from the last enumerator, here 40 + 1 = 41 with Linear. A family added after Back must
// move this end and the one in IsCurved.
constexpr int kEquations = static_cast<int>(Equation::BackEaseOutIn) + 1;

// Checks both ends, because a number cast to the enum need not be one of its values. FamilyOf and
// FormOf index the tables unchecked and rely on this test having passed.
bool IsCurved(Equation equation) { return equation > Equation::Linear && equation <= Equation::BackEaseOutIn; }
// Linear holds 0, hence the minus one. CubicEaseInOut is 11: 10 / 4 gives family 2, Cubic, and 10
// % 4 gives form 2, kInOut.
const Family& FamilyOf(Equation curved) { return kFamilies[(static_cast<int>(curved) - 1) / kForms]; }
int FormOf(Equation curved) { return (static_cast<int>(curved) - 1) % kForms; }

std::string NameOf(Equation equation) {
  return IsCurved(equation) ? std::string(FamilyOf(equation).name) + kFormNames[FormOf(equation)] : "Linear";
}

// Fixes the equation at compile time, which leaves a plain function of four floats whose address
// can be registered.
template <Equation kEquation>
float Named(float t, float b, float c, float d) {
  return EasingManager::GetEaseProgress(kEquation, t, b, c, d);
}

template <int... kIndex>
void DescribeEquations(Engine::Type<EasingManager>& type, std::integer_sequence<int, kIndex...>) {
  const std::array names{NameOf(Equation{kIndex})...};
  type.Enum<Equation>("EasingEquation", {{names[kIndex], Equation{kIndex}}...});
  (type.Static(names[kIndex], &Named<Equation{kIndex}>), ...);
}

}  // namespace

void EasingManager::Describe(Engine::Type<EasingManager>& type) {
  DescribeEquations(type, std::make_integer_sequence<int, kEquations>());
  // The two overloads share one script name, and Pick selects each by its parameter types.
  type.Static("GetEaseProgress", Engine::Pick<Equation, float>(&GetEaseProgress))
      .Static("GetEaseProgress", Engine::Pick<Equation, float, float, float, float>(&GetEaseProgress))
      .Static("GetEaseTypeOpposite", &GetEaseTypeOpposite);
}

float EasingManager::GetEaseProgress(Equation ease_type, float linear_progress) {
  if (!IsCurved(ease_type)) return linear_progress;
  const Family& family = FamilyOf(ease_type);
  switch (FormOf(ease_type)) {
    case kOut:
      return Eased(family.out, linear_progress);
    case kIn:
      return Eased(family.in, linear_progress);
    case kInOut:
      return Eased(family.inOut, linear_progress);
    default:
      // Runs the Out curve over the first half and the In curve over the second, relying on Eased
      // to hold its input within 0 to 1. For Quad at 0.25 this is (0.75 + 0) / 2 = 0.375, and at
      // 0.75 it is (1 + 0.25) / 2 = 0.625.
      return (Eased(family.out, 2 * linear_progress) + Eased(family.in, 2 * linear_progress - 1)) / 2;
  }
}

float EasingManager::GetEaseProgress(Equation ease_type, float currentTime, float fistValue, float finalValue,
                                     float duration) {
  // Linear with time 1 of 4, start 10 and change 20 gives 10 + 20 * 0.25 = 15.
  return fistValue + finalValue * GetEaseProgress(ease_type, currentTime / duration);
}

Equation EasingManager::GetEaseTypeOpposite(Equation ease_type) {
  if (!IsCurved(ease_type)) return Equation::Linear;
  // Partners are neighbours in the enum: Out steps up to In, and In steps back down to Out.
  const bool firstOfItsPair = FormOf(ease_type) == kOut || FormOf(ease_type) == kInOut;
  return Equation{static_cast<int>(ease_type) + (firstOfItsPair ? 1 : -1)};
}

}  // namespace Client
