/*
 * Gives chosen objects a light of their own by writing a camera's matrices, target texture and
 * colour into their materials. Adding a receiver rebuilds the list of materials from all receivers
 * and writes the values at once; `LateUpdate` then writes them again to the same list. Receivers
 * and materials are held weakly, so both can vanish between frames and are tested before use.
 */
#include "presentation/shading/character_light.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace QuilEngine {
namespace {

using Engine::PropertyId;

// The bias fields are scaled by these: a `NormalBias` of 2 is sent as 0.02 and a `DepthBias` of 1
// as 0.03.
constexpr float kNormalBiasUnit = 0.01f;
constexpr float kDepthBiasUnit = 0.03f;

const PropertyId kKeyword("_CHARACTER_LIGHT_ENABLE");
const PropertyId kView("_ShadowView");
const PropertyId kProjection("_ShadowProjection");
const PropertyId kViewProjection("_ShadowViewProjection");
const PropertyId kShadowMap("_CharacterShadow");
const PropertyId kDirection("_CharacterLightDirection");
const PropertyId kColor("_CharacterLightColor");
const PropertyId kMapSize("_CharacterShadowMapSize");
const PropertyId kBias("_ImShadowBias");

}  // namespace

void CharacterLight::AddToShadowRecievers(Engine::Ref<Engine::GameObject> go) {
  _shadowReceivers.push_back(go);
  ResetMaterials();
}

// Takes out one entry, so an object added twice needs two removals. The collected materials are
// left as they are.
void CharacterLight::RemoveFromShadowReceivers(Engine::Ref<Engine::GameObject> go) {
  const auto found = std::ranges::find(_shadowReceivers, go);
  if (found != _shadowReceivers.end()) _shadowReceivers.erase(found);
}

void CharacterLight::ResetMaterials() {
  // Must come before the loop, which uses every receiver without a test.
  std::erase_if(_shadowReceivers, [](const auto& receiver) { return !receiver; });
  _materials.clear();
  for (const Engine::Ref<Engine::GameObject>& receiver : _shadowReceivers) {
    // Collected only now: a renderer or material that a receiver gains later is missed until the
    // next reset.
    for (const auto& renderer : receiver->GetComponents<Engine::Renderer>(Engine::Search::ActiveChildren)) {
      for (const std::shared_ptr<Engine::Material>& material : renderer->Materials()) {
        if (material) _materials.push_back(material);
      }
    }
  }
  PushValues();
}

void CharacterLight::PushValues() const {
  // Both requirements are checked before any material is touched, and even when there are none.
  const Engine::Camera& camera = Engine::Require(GetComponent<Engine::Camera>(), "the character light's camera");
  const Engine::Vector2 size = Engine::Require(camera.targetTexture, "the character light's target texture").Size();
  const Engine::View view = camera.GetView();
  const Engine::Matrix4 view_projection = view.projection * view.worldToView;
  // Alpha is set after the scaling, so the intensity does not reach it.
  const Engine::Color color = (_characterLightColor.Linear() * _characterLightIntensity).WithAlpha(1);

  for (const std::weak_ptr<Engine::Material>& collected : _materials) {
    const std::shared_ptr<Engine::Material> material = collected.lock();
    if (!material) continue;
    material->EnableKeyword(kKeyword);
    material->SetMatrix(kView, view.worldToView);
    material->SetMatrix(kProjection, view.projection);
    material->SetMatrix(kViewProjection, view_projection);
    material->SetTexture(kShadowMap, camera.targetTexture);
    // Negated, so it points from the characters back towards the light.
    material->SetVector(kDirection, {-view.forward.x, -view.forward.y, -view.forward.z, 0});
    material->SetColor(kColor, color);
    // Size and texel size together: a 1024 by 512 map gives 1024, 512, 1/1024 and 1/512.
    material->SetVector(kMapSize, {size.x, size.y, 1 / size.x, 1 / size.y});
    material->SetVector(kBias, {NormalBias * kNormalBiasUnit, DepthBias * kDepthBiasUnit, 0, 0});
  }
}

void CharacterLight::OnDisable() {
  _shadowReceivers.clear();
  for (const std::weak_ptr<Engine::Material>& collected : _materials) {
    if (const auto material = collected.lock()) material->DisableKeyword(kKeyword);
  }
}

void CharacterLight::Describe(Engine::Type<CharacterLight>& type) {
  type.Field("_characterLightColor", &CharacterLight::_characterLightColor)
      .Field("_characterLightIntensity", &CharacterLight::_characterLightIntensity)
      .Field("DepthBias", &CharacterLight::DepthBias)
      .Field("NormalBias", &CharacterLight::NormalBias);
}

}  // namespace QuilEngine
