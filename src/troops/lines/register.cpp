/*
 * Registers two classes by name in the reflection system, with Engine::Behaviour as the base of
 * both.
 */
#include "troops/lines/register.h"

#include "engine/reflect/type.h"
#include "troops/lines/march_line.h"
#include "troops/lines/march_line_mgr.h"

namespace Troop {

void RegisterMarchLines() {
  Engine::Register<MarchLine, Engine::Behaviour>("MarchLine");
  Engine::Register<MarchLineMgr, Engine::Behaviour>("MarchLineMgr");
}

}  // namespace Troop
