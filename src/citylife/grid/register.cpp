/*
 * Registers TownSearch under its own name as a kind of engine behaviour.
 */
#include "citylife/grid/register.h"

#include "citylife/grid/town_search.h"
#include "engine/reflect/type.h"

namespace CityLife {

void RegisterWalkingGrid() { Engine::Register<TownSearch, Engine::Behaviour>("TownSearch"); }

}  // namespace CityLife
