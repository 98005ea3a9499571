/*
 * Registers the ambient components under the names by which reflection knows them, FlipBook ahead
 * of the two books that name it as their base, and the second UVAnimation with its namespace in
 * the name, since two classes share the plain one and would otherwise be registered alike.
 */
#include "presentation/ambient/register.h"

#include "engine/reflect/type.h"
#include "presentation/ambient/flip_book.h"
#include "presentation/ambient/particle_helpers.h"
#include "presentation/ambient/uv_animation.h"

namespace Presentation {

void RegisterAmbient() {
  Engine::Register<FlipBook, Engine::Behaviour>("FlipBook");
  Engine::Register<SpiteAnimation, FlipBook>("SpiteAnimation");
  Engine::Register<TextureSheetAnimationSimple, FlipBook>("TextureSheetAnimationSimple");
  Engine::Register<UVAnimation, Engine::Behaviour>("UVAnimation");
  Engine::Register<Client::UVAnimation, Engine::Behaviour>("Client.UVAnimation");
  Engine::Register<TrailsClear, Engine::Behaviour>("TrailsClear");
  Engine::Register<EffectAdapter, Engine::Behaviour>("EffectAdapter");
  Engine::Register<UnScaledParticleSystem, Engine::Behaviour>("UnScaledParticleSystem");
  Engine::Register<RealTimeParticle, Engine::Behaviour>("RealTimeParticle");
  Engine::Register<ParticleEvent, Engine::Behaviour>("ParticleEvent");
}

}  // namespace Presentation
