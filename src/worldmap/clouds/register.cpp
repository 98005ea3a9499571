#include "worldmap/clouds/register.h"

#include "engine/reflect/type.h"
#include "worldmap/clouds/map_cloud.h"
#include "worldmap/clouds/map_cloud_mgr.h"

namespace WorldMap {

void RegisterClouds() {
  Engine::Register<MapCloud, Engine::Behaviour>("MapCloud");
  Engine::Register<MapCloudMgr, LevelDetailBase>("MapCloudMgr");
}

}  // namespace WorldMap
