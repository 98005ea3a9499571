/*
 * Registers the four settings types under their `Engine.` names, and then `ParticleSystem` with
 * `Renderer` as its base.
 */
#include "engine/particles/register.h"

#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"

namespace Engine {

void RegisterParticles() {
  Register<ParticleEmission>("Engine.ParticleEmission");
  Register<ParticleShape>("Engine.ParticleShape");
  Register<ParticleMotion>("Engine.ParticleMotion");
  Register<ParticleLook>("Engine.ParticleLook");
  Register<ParticleSystem, Renderer>("Engine.ParticleSystem");
}

}  // namespace Engine
