/*
 * Registers the pin types and their manager with the engine under the names scripts use, giving
 * `HUD` as the base of both specific pins.
 */
#include "presentation/hud/register.h"

#include "engine/reflect/type.h"
#include "presentation/hud/hud.h"
#include "presentation/hud/hud_manager.h"

namespace Presentation {

void RegisterHud() {
  Engine::Register<HUD>("HUD");
  Engine::Register<NormalHUD, HUD>("NormalHUD");
  Engine::Register<PosHUD, HUD>("PosHUD");
  Engine::Register<HUDManager, Engine::Behaviour>("HUDManager");
}

}  // namespace Presentation
