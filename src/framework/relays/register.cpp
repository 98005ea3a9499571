/*
 * Gives each relay component its registered name and `Engine::Behaviour` as its base. The strings
 * are written by hand, so renaming a class does not rename it there.
 */
#include "framework/relays/register.h"

#include "engine/reflect/type.h"
#include "framework/relays/application_relays.h"
#include "framework/relays/native_events_comp.h"
#include "framework/relays/timeline_events_comp.h"

namespace Framework {

void RegisterRelays() {
  Engine::Register<NativeEventsComp, Engine::Behaviour>("NativeEventsComp");
  Engine::Register<TimelineEventsComp, Engine::Behaviour>("TimelineEventsComp");
  Engine::Register<OnGuiHandler, Engine::Behaviour>("OnGuiHandler");
  Engine::Register<TownBuildingContainer, Engine::Behaviour>("TownBuildingContainer");
}

}  // namespace Framework
