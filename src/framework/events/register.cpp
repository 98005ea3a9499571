/*
 * Makes the event controller and the event center known to the engine's reflection, each under its
 * full dotted name.
 */
#include "framework/events/register.h"

#include "engine/reflect/type.h"
#include "framework/events/event_center.h"

namespace Framework {

void RegisterEvents() {
  Engine::Register<Zubo::EventSystem::EventController>("Zubo.EventSystem.EventController");
  Engine::Register<Zubo::EventSystem::EventCenter>("Zubo.EventSystem.EventCenter");
}

}  // namespace Framework
