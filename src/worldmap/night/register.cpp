/*
 * Registers the night classes by name, each with its base, and `NightingObject` ahead of the three
 * classes that derive from it. It also extends `ClientUtils` with a static property,
 * `lightingManager`, whose getter is the same scene lookup that `NightingObject` uses.
 */
#include "worldmap/night/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "worldmap/night/light_manager.h"
#include "worldmap/night/nighting_glow_plane.h"
#include "worldmap/night/nighting_mask.h"
#include "worldmap/night/nighting_particle.h"

namespace WorldMap {

void RegisterNight() {
  using Client::ClientUtils;
  Engine::Register<Client::LightManager, Engine::Behaviour>("Client.LightManager");
  Engine::Register<NightingObject, Engine::Behaviour>("NightingObject");
  Engine::Register<NightingGlowPlane, NightingObject>("NightingGlowPlane");
  Engine::Register<NightingMask, NightingObject>("NightingMask");
  Engine::Register<NightingParticle, NightingObject>("NightingParticle");
  Engine::Extend<ClientUtils>().StaticProperty("lightingManager", &ClientUtils::SceneManager<Client::LightManager>);
}

}  // namespace WorldMap
