/*
 * Loads a particle effect when the light goes on and recycles it when the light goes off. Loading
 * ends in the `Attach` callback, which places the instance under this object before playing it.
 */
#include "worldmap/night/nighting_particle.h"

#include "engine/reflect/type.h"

namespace WorldMap {

void NightingParticle::Describe(Engine::Type<NightingParticle>& type) {
  type.Field("m_particle_path", &NightingParticle::m_particle_path, Engine::kVisibleToLua)
      .Method("StopParticle", &NightingParticle::StopParticle)
      .Method("DestroyParticle", &NightingParticle::DestroyParticle);
}

void NightingParticle::DoSetLightOnNow(bool b) {
  if (!b) return DestroyParticle();
  if (!m_particle_path.empty()) m_particle_obj.Load(m_particle_path, {this, &NightingParticle::Attach});
}

void NightingParticle::Attach(Engine::GameObject& instance) {
  instance.GetTransform().SetParent(GetTransform(), false);
  // Any offset the instance came with is dropped here.
  instance.GetTransform().SetLocalPosition({});
  m_particle_obj.Play();
}

}  // namespace WorldMap
