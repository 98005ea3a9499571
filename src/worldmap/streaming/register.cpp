/*
 * Makes the streaming types known to the engine's reflection under their names, the manager and
 * the cells with Engine::Behaviour as their base.
 */
#include "worldmap/streaming/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "worldmap/streaming/map_cell_dynamic.h"
#include "worldmap/streaming/map_cell_large.h"
#include "worldmap/streaming/map_cell_small.h"
#include "worldmap/streaming/map_manager.h"

namespace WorldMap {

void RegisterStreaming() {
  Engine::Register<MapTownItem>("MapTownItem");
  Engine::Register<MapManager, Engine::Behaviour>("MapManager");
  Engine::Register<MapCellSmall, Engine::Behaviour>("MapCellSmall");
  Engine::Register<MapCellLarge, Engine::Behaviour>("MapCellLarge");
  Engine::Register<MapCellDynamic, Engine::Behaviour>("MapCellDynamic");
  // Extends the type ClientUtils from here, so that the map is reached as its static property
  // `mapManager`, through TheMap.
  Engine::Extend<Client::ClientUtils>().StaticProperty("mapManager", &TheMap);
}

}  // namespace WorldMap
