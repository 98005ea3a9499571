/*
 * Registers RPGModelComponent by name as an Engine::Behaviour, and RPGTool without a base.
 */
#include "troops/sockets/register.h"

#include "engine/reflect/type.h"
#include "troops/sockets/rpg_model_component.h"

namespace Troop {

void RegisterSockets() {
  Engine::Register<RPGModelComponent, Engine::Behaviour>("RPGModelComponent");
  Engine::Register<RPGTool>("RPGTool");
}

}  // namespace Troop
