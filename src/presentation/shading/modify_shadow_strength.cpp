/*
 * Moves a light's shadow strength towards one value while the target is inside a zone and back to
 * the starting value once it is outside. Each `LateUpdate` tests the target against the polygons,
 * restarts the clock when the side changes, and sets the strength from the time passed. `Start`
 * has to run first, as it records the value to return to.
 */
#include "presentation/shading/modify_shadow_strength.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/light.h"

namespace Zubo_Render {

using Engine::Vector2;

bool ModifyShadowStrength::IsPointInPolygon(Vector2 p, std::span<const Vector2> vertexs) {
  if (vertexs.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0; i < vertexs.size(); ++i) {
    const Vector2 from = vertexs[i];
    const Vector2 to = vertexs[(i + 1) % vertexs.size()];
    // Half open, so a corner shared by two edges counts once. A level edge never passes, which
    // keeps the division below from having a zero divisor.
    const bool straddles = (p.y >= from.y && p.y < to.y) || (p.y < from.y && p.y >= to.y);
    if (straddles && p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y)) inside = !inside;
  }
  return inside;
}

bool ModifyShadowStrength::Contains() const {
  if (!target) return false;
  const Vector2 point = GetTransform().InverseTransformPoint(target->Position()).XZ();
  return std::ranges::any_of(lineList, [&](const Line& zone) { return IsPointInPolygon(point, zone.posList); });
}

void ModifyShadowStrength::Start() {
  oldShadowStrength = light->shadowStrength;
  // Keeps the division in `LateUpdate` valid.
  if (Durtion <= 0) Durtion = 1;
  inTrigger = outTrigger = false;
}

void ModifyShadowStrength::LateUpdate() {
  float& strength = light->shadowStrength;
  const bool inside = Contains();
  // The exact comparison works because the fade ends on precisely this value.
  if (!inside && strength == oldShadowStrength) return;
  if (!(inside ? inTrigger : outTrigger)) {
    time = 0;
    inTrigger = inside;
    outTrigger = !inside;
  }
  time += Engine::Time::Delta();
  // From 0.8 to 0 with a `Durtion` of 2, half a second inside gives 0.6.
  const float from = inside ? oldShadowStrength : ShadowStrength;
  const float to = inside ? ShadowStrength : oldShadowStrength;
  strength = std::lerp(from, to, Engine::Mathf::Clamp01(time / Durtion));  // Exact at its end, where the fade stops.
}

void ModifyShadowStrength::Line::Describe(Engine::Type<Line>& type) {
  type.Field("posList", &Line::posList, Engine::kVisibleToLua);
}

void ModifyShadowStrength::Describe(Engine::Type<ModifyShadowStrength>& type) {
  type.Nested<Line>("Line")
      .Field("light", &ModifyShadowStrength::light)
      .Field("target", &ModifyShadowStrength::target)
      .Field("ShadowStrength", &ModifyShadowStrength::ShadowStrength)
      .Field("Durtion", &ModifyShadowStrength::Durtion)
      .Field("lineList", &ModifyShadowStrength::lineList);
}

}  // namespace Zubo_Render
