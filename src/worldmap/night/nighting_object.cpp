/*
 * Switches an object between its day and night looks, after a random wait while it is active and
 * at once otherwise. Enabling registers it with the light manager and brings it in line with the
 * hour. Both paths here end in `Switch`, which records the state before the virtual hook shows it.
 */
#include "worldmap/night/nighting_object.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "worldmap/night/light_manager.h"

namespace WorldMap {

void NightingObject::Describe(Engine::Type<NightingObject>& type) {
  type.Field("lightOnRandomTime", &NightingObject::lightOnRandomTime, Engine::kVisibleToLua)
      .Method("SetLightOn", &NightingObject::SetLightOn);
}

void NightingObject::OnEnable() {
  Client::LightManager& manager = *Client::ClientUtils::SceneManager<Client::LightManager>();
  manager.RegisterNightObject(*this);
  // One that was hidden while it waited for the morning is still lit.
  if (manager.IsNight() || m_on) SetLightOn(manager.IsNight());
}

void NightingObject::SetLightOn(bool b) {
  // A routine left waiting would later overwrite the newer state with its older one.
  m_pending.Stop();
  if (!IsActiveAndEnabled()) return Switch(b);
  m_pending = StartRoutine(DoSetLightOn(b, Engine::Random::Range(0.0f, lightOnRandomTime)));
}

Engine::Routine NightingObject::DoSetLightOn(bool b, float delay) {
  co_await Engine::WaitSeconds(delay);
  Switch(b);
}

void NightingObject::Switch(bool on) {
  m_on = on;
  DoSetLightOnNow(on);
}

}  // namespace WorldMap
