/*
 * Registers the figure, the waypoint source and the citizen's state machine. Only the machine
 * builds on `SceneFSM` and carries a namespace in its name.
 */
#include "citylife/figures/register.h"

#include "citylife/figures/patrol_soldier.h"
#include "citylife/figures/people.h"
#include "citylife/figures/people_fsm.h"
#include "engine/reflect/type.h"

namespace CityLife {

void RegisterFigures() {
  Engine::Register<People, Engine::Behaviour>("People");
  Engine::Register<PatrolSoldier, Engine::Behaviour>("PatrolSoldier");
  Engine::Register<Client::PeopleFSM, Client::SceneFSM>("Client.PeopleFSM");
}

}  // namespace CityLife
