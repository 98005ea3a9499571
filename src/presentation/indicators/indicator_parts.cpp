/*
 * Animates parts of the skill area templates through material properties and local rotations.
 * `Cone` turns its angle into a fill share for the renderers beneath it and a rotation for each
 * border. `LinearDistort` takes its material in `Start`, then sets two scroll offsets from the
 * current time on each update. The remaining code exposes fields to scripts.
 */
#include "presentation/indicators/indicator_parts.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Presentation {
namespace {

using Engine::kVisibleToLua;
using Engine::PropertyId;

// Works down the hierarchy from the given transform. An inactive child is skipped with everything
// below it, so it keeps its old share until it is active during a later update.
void SetSectorShare(const Engine::Transform& transform, float share) {
  static const PropertyId kSectorExpand("_Sector_Expand");
  transform.GetGameObject().ForEachComponent<Engine::Renderer>([share](const Engine::Renderer& renderer) {
    const auto material = renderer.SharedMaterial();
    // Borders and other parts may use materials without this property, and those are left alone.
    // Renderers that return the same material all show the share written last.
    if (material && material->HasProperty(kSectorExpand)) material->SetFloat(kSectorExpand, share);
  });
  for (const Engine::Transform& child : transform.Children()) {
    if (child.GetGameObject().ActiveSelf()) SetSectorShare(child, share);
  }
}

float ScrollAt(float speed) {
  // Keeps just the fraction, so the offset wraps round. At 10.5 seconds a speed of 0.3 gives 3.15,
  // hence 0.15; a speed of -0.3 gives -3.15, which `floor` takes to -4, hence 0.85. The whole part
  // is removed before narrowing to float, so it uses up none of the float's precision.
  const double travelled = Engine::Time::Now() * speed;
  return static_cast<float>(travelled - std::floor(travelled));
}

}  // namespace

void Normalize::Describe(Engine::Type<Normalize>& type) {
  type.Constructor<float, float>()
      .Property("Portion", &Normalize::Portion)
      .Property("Max", &Normalize::Max)
      .Property("Factor", &Normalize::Factor)
      .Property("Value", &Normalize::Value)
      .Static("GetValue", &Normalize::GetValue);
}

void Cone::Describe(Engine::Type<Cone>& type) {
  type.Field("LBorder", &Cone::LBorder, kVisibleToLua)
      .Field("RBorder", &Cone::RBorder, kVisibleToLua)
      .Field("angle", &Cone::angle, kVisibleToLua);
}

void Cone::Update() {
  SetSectorShare(GetTransform(), Normalize::GetValue(angle - 1, 360));
  // Both borders lean a degree the same way; the templates are drawn to suit.
  LBorder->GetTransform().SetLocalEulerAngles({90, 0, (angle + 2) * 0.5f});
  // For an angle of 60 the left border is at 31 and this one at -29, which keeps them 60 apart.
  RBorder->GetTransform().SetLocalEulerAngles({90, 0, (2 - angle) * 0.5f});
}

void Projector_Scale::Describe(Engine::Type<Projector_Scale>& type) {
  type.Field("Scale", &Projector_Scale::Scale, kVisibleToLua);
}

void Projector_Sector_Scale::Describe(Engine::Type<Projector_Sector_Scale>& type) {
  type.Field("Scale", &Projector_Sector_Scale::Scale, kVisibleToLua);
}

void Projector_Rotate::Describe(Engine::Type<Projector_Rotate>& type) {
  type.Field("RotationSpeed", &Projector_Rotate::RotationSpeed, kVisibleToLua);
}

void LinearDistort::Describe(Engine::Type<LinearDistort>& type) {
  type.Field("XSpeed", &LinearDistort::XSpeed, kVisibleToLua)
      .Field("YSpeed", &LinearDistort::YSpeed, kVisibleToLua)
      .Field("Material", &LinearDistort::Material, kVisibleToLua);
}

// Replaces whatever the field held before, so a material assigned by a script lasts only if it is
// set after this has run.
void LinearDistort::Start() { Material = GetComponent<Engine::Renderer>()->SharedMaterial(); }

void LinearDistort::Update() {
  static const PropertyId kOffsetX("_OffsetX");
  static const PropertyId kOffsetY("_OffsetY");
  Engine::Material& material = Engine::Require(Material, "the material to scroll");
  // Offsets come from the clock and are not accumulated, so changing a speed makes the pattern
  // jump to where that speed would have brought it.
  material.SetFloat(kOffsetX, ScrollAt(XSpeed));
  material.SetFloat(kOffsetY, ScrollAt(YSpeed));
}

}  // namespace Presentation
