/*
 * Registers the shading behaviours with `Behaviour` as their base.
 */
#include "presentation/shading/register.h"

#include "engine/reflect/type.h"
#include "presentation/shading/character_light.h"
#include "presentation/shading/modify_shadow_strength.h"
#include "presentation/shading/shader_feeds.h"

namespace Presentation {

void RegisterShading() {
  using Engine::Behaviour;
  using Engine::Register;
  Register<CustomProjector, Behaviour>("CustomProjector");
  Register<ShaderUseZuboTime, Behaviour>("ShaderUseZuboTime");
  Register<outputForward, Behaviour>("outputForward");
  // These last two lie outside `Presentation`, and their strings carry their namespace; the three
  // above are registered by bare name.
  Register<Zubo_Render::ModifyShadowStrength, Behaviour>("Zubo_Render.ModifyShadowStrength");
  Register<QuilEngine::CharacterLight, Behaviour>("QuilEngine.CharacterLight");
}

}  // namespace Presentation
