/*
 * Makes the host's classes known to the reflection and installs the start watch.
 */
#include "framework/host/register.h"

#include "engine/reflect/type.h"
#include "framework/host/globals.h"
#include "framework/host/gobject_translator.h"
#include "framework/host/quil_gen_config.h"
#include "framework/host/start_watch.h"

namespace Framework {

void RegisterHost() {
  Engine::Register<Globals, Engine::Behaviour>("Globals");
  // Globals creates the manager by this name, so both must match and this must run first.
  Engine::Register<LuaManager, Engine::Behaviour>("LuaManager");
  Engine::Register<GObjectTranslator>("GObjectTranslator");
  Engine::Register<QuilGenConfig>("QuilGenConfig");
  StartWatch::Install();
}

}  // namespace Framework
