/*
 * Registers the two debug behaviours, each under its class name and with Engine::Behaviour as
 * base.
 */
#include "troops/debug/register.h"

#include "engine/reflect/type.h"
#include "troops/debug/battle_test.h"
#include "troops/debug/troops_debug_helper.h"

namespace Troop {

void RegisterDebugHelpers() {
  Engine::Register<BattleTest, Engine::Behaviour>("BattleTest");
  Engine::Register<TroopsDebugHelper, Engine::Behaviour>("TroopsDebugHelper");
}

}  // namespace Troop
