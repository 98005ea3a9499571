/*
 * Registers the list classes by name; of these, only `NoBuildObjects` is registered with
 * `Engine::Asset` as its base.
 */
#include "worldmap/nobuild/register.h"

#include "engine/reflect/type.h"
#include "worldmap/nobuild/no_build_grids.h"

namespace WorldMap {

void RegisterNoBuild() {
  Engine::Register<NoBuildGrids>("NoBuildGrids");
  Engine::Register<NoBuildObject>("NoBuildObject");
  Engine::Register<NoBuildObjects, Engine::Asset>("NoBuildObjects");
}

}  // namespace WorldMap
