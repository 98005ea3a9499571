/*
 * Keeps a list of the enabled lights, which enabling and disabling a light updates, and searches
 * it for the sun on each call.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

struct EnabledLights {
  std::vector<Light*> lights;
};

}  // namespace

Ref<Light> Light::Sun() {
  const std::vector<Light*>& lights = Lasting<EnabledLights>().lights;
  // An empty list has no element to dereference. Among equals the first is taken, so of two lights
  // with intensity 1 the one enabled earlier is the sun.
  return lights.empty() ? nullptr : *std::ranges::max_element(lights, {}, &Light::intensity);
}

void Light::OnEnable() { Lasting<EnabledLights>().lights.push_back(this); }

// The list holds plain pointers, so a light must be taken out before it is destroyed.
void Light::OnDisable() { std::erase(Lasting<EnabledLights>().lights, this); }

void Light::Describe(Type<Light>& type) {
  type.Field("color", &Light::color, kVisibleToLua)
      .Field("intensity", &Light::intensity, kVisibleToLua)
      .Field("shadows", &Light::shadows, kVisibleToLua)
      .Field("shadowStrength", &Light::shadowStrength, kVisibleToLua);
}

void RenderSettings::Describe(Type<RenderSettings>& type) {
  type.StaticProperty("ambientMode", &ambientMode)
      .StaticProperty("ambientLight", &ambientLight)
      .StaticProperty("ambientSkyColor", &ambientSkyColor)
      .StaticProperty("ambientEquatorColor", &ambientEquatorColor)
      .StaticProperty("ambientGroundColor", &ambientGroundColor)
      .StaticProperty("sun", &Light::Sun);
}

}  // namespace Engine
