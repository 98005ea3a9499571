/*
 * Each component here hands a few numbers to shaders from its Update. CustomProjector writes to
 * one material, so everything that shares this material sees the matrix. The other two write to
 * the global property table, where the last writer wins if several are active. Property names
 * become ids once, in function statics, and each frame uses only the ids.
 */
#include "presentation/shading/shader_feeds.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/property_binding.h"
#include "engine/render/shader.h"

namespace Presentation {

using Engine::PropertyId;
using Engine::Require;

void CustomProjector::Update() {
  static const PropertyId kWorldToProjector("_WorldToProjector");
  // With a box 4 wide, half is 2, and a point at x = 1 in the object's own space comes out at 0.5.
  const float half = Require(GetComponent<Engine::BoxCollider>(), "the projector's box collider").size.x / 2;
  m_worldToProjector = Engine::Matrix4::Ortho(-half, half, -half, half, -half, half) * GetTransform().WorldToLocal();
  const auto material = Require(GetComponent<Engine::MeshRenderer>(), "the projector's renderer").SharedMaterial();
  Require(material, "the projector's material").SetMatrix(kWorldToProjector, m_worldToProjector);
}

PropertyId ShaderUseZuboTime::ID_ZuboTime() {
  static const PropertyId kId("_ZuboTime");
  return kId;
}

void ShaderUseZuboTime::Update() {
  constexpr float kPeriod = 120;
  const float time = std::fmod(Engine::Time::UnscaledDelta(), kPeriod);
  Engine::Shader::Globals().SetVector(ID_ZuboTime(), {time / 2, time, time * 2, time * 4});
}

void ShaderUseZuboTime::Describe(Engine::Type<ShaderUseZuboTime>& type) {
  type.StaticProperty("ID_ZuboTime", &ID_ZuboTime);
}

void outputForward::Update() {
  static const PropertyId kIntensity("_CustomLightIntensity");
  static const PropertyId kColor("_CustomLightColor");
  static const PropertyId kDirection("_CustomLightDir");

  const Engine::Ref<Engine::Light> light = setCustomLight ? GetComponent<Engine::Light>() : nullptr;
  // Nothing is reset here: the globals keep the values of the last frame that had a light.
  if (!light) return;
  // Points back toward the light: an object facing (0, -1, 0) gives (0, 1, 0). The w of 0 marks a
  // direction, not a position.
  const Engine::Vector3 toward = -Normalized(GetTransform().Forward());
  Engine::PropertyTable& globals = Engine::Shader::Globals();
  globals.SetFloat(kIntensity, light->intensity);
  globals.SetColor(kColor, light->color);
  globals.SetVector(kDirection, {toward.x, toward.y, toward.z, 0});
}

void outputForward::Describe(Engine::Type<outputForward>& type) {
  type.Field("setCustomLight", &outputForward::setCustomLight, Engine::kVisibleToLua);
}

}  // namespace Presentation
