/*
 * Registers the territory's data, managers and lines with the reflection system, each under a name
 * given as text.
 */
#include "worldmap/territory/register.h"

#include "engine/reflect/type.h"
#include "worldmap/territory/line_polygon.h"
#include "worldmap/territory/lod_monor_line.h"
#include "worldmap/territory/manor_line_mgr.h"
#include "worldmap/territory/manor_map_item.h"
#include "worldmap/territory/manor_mgr.h"

namespace WorldMap {

void RegisterTerritory() {
  // Content and scripts go by these texts, so they have to stay as they are when a class is
  // renamed.
  Engine::Register<ManorItem>("ManorItem");
  Engine::Register<ManorData>("ManorData");
  Engine::Register<ManorLod3Data>("ManorLod3Data");
  Engine::Register<ManorMapItem>("ManorMapItem");
  Engine::Register<ManorLineMgr>("ManorLineMgr");
  Engine::Register<ManorMgr>("ManorMgr");
  Engine::Register<LinePolygon>("LinePolygon");
  Engine::Register<LodMonorLine, LevelDetailBase>("LodMonorLine");
}

}  // namespace WorldMap
