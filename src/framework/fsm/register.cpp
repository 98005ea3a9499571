/*
 * Exposes the state interface to reflection with only its `StateName`, and the scene machine as a
 * kind of `Engine::Behaviour`.
 */
#include "framework/fsm/register.h"

#include "engine/reflect/type.h"
#include "framework/fsm/scene_fsm.h"

namespace Framework {

void RegisterStateMachines() {
  using Client::Interfaces::IState;
  Engine::Register<IState>("Client.Interfaces.IState").Property("StateName", &IState::StateName);
  Engine::Register<Client::SceneFSM, Engine::Behaviour>("Client.SceneFSM");
}

}  // namespace Framework
