/*
 * Registers the formation's behaviour and its two config behaviours, each under its class name and
 * with Engine::Behaviour as base.
 */
#include "troops/barbarian/register.h"

#include "engine/reflect/type.h"
#include "troops/barbarian/barbarian.h"

namespace Troop {

void RegisterBarbarians() {
  Engine::Register<Barbarian, Engine::Behaviour>("Barbarian");
  Engine::Register<BarbarianConfig, Engine::Behaviour>("BarbarianConfig");
  Engine::Register<BarbarianConfigHelper, Engine::Behaviour>("BarbarianConfigHelper");
}

}  // namespace Troop
