/*
 * Registers the prop types under the names by which content and scripts find them, so changing a
 * string here breaks whatever refers to it.
 */
#include "worldmap/props/register.h"

#include "engine/reflect/type.h"
#include "worldmap/props/easing_manager.h"
#include "worldmap/props/idle_motion.h"
#include "worldmap/props/lock_rotation.h"
#include "worldmap/props/sandstorm.h"

namespace WorldMap {

void RegisterProps() {
  using Engine::Behaviour;
  Engine::Register<Client::AirshipFlutter, Behaviour>("Client.AirshipFlutter");
  Engine::Register<AxisRotator, Behaviour>("AxisRotator");
  Engine::Register<Client::LockAngle45, Behaviour>("Client.LockAngle45");
  Engine::Register<Client::LockRotate180, Behaviour>("Client.LockRotate180");
  Engine::Register<Sandstorm, Behaviour>("Sandstorm");
  // Has no behaviour base: it is a set of static functions, not a component.
  Engine::Register<Client::EasingManager>("Client.EasingManager");
}

}  // namespace WorldMap
