/*
 * Registers the level-of-detail components by name, each with its base type, and adds the hub to
 * `ClientUtils`. `LevelDetailBase` comes before the listeners that name it as their base.
 */
#include "worldmap/lod/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "worldmap/lod/level_detail_camera.h"
#include "worldmap/lod/level_detail_castle.h"
#include "worldmap/lod/level_detail_manager.h"
#include "worldmap/lod/level_detail_map_ground.h"
#include "worldmap/lod/level_detail_scaler_manager.h"
#include "worldmap/lod/lod_tools.h"
#include "worldmap/lod/rss.h"
#include "worldmap/lod/scaling_listeners.h"

namespace WorldMap {

void RegisterLod() {
  // The hub derives from no listener class: it is a plain behaviour that the listeners sign up
  // with.
  Engine::Register<LevelDetailManager, Engine::Behaviour>("LevelDetailManager");
  Engine::Register<LevelDetailBase, Engine::Behaviour>("LevelDetailBase");
  Engine::Register<LevelDetailScalerManager, LevelDetailBase>("LevelDetailScalerManager");
  Engine::Register<LevelDetailCamera, LevelDetailBase>("LevelDetailCamera");
  Engine::Register<LevelDetailMapGround, LevelDetailBase>("LevelDetailMapGround");
  Engine::Register<LevelDetailFog, LevelDetailBase>("LevelDetailFog");
  Engine::Register<LevelDetailScale, LevelDetailBase>("LevelDetailScale");
  Engine::Register<LevelDetailVilliage, LevelDetailBase>("LevelDetailVilliage");
  Engine::Register<LevelDetailCastle, LevelDetailBase>("LevelDetailCastle");
  Engine::Register<Rss, LevelDetailBase>("Rss");
  // The one listener here with another listener as its base, so it follows `LevelDetailCastle`.
  Engine::Register<LevelDetailDeposit, LevelDetailCastle>("LevelDetailDeposit");
  Engine::Register<LodMeshHelper, Engine::Behaviour>("LodMeshHelper");
  Engine::Register<LodTileMaterialHelper, Engine::Behaviour>("LodTileMaterialHelper");
  Engine::Register<LODTool, Engine::Behaviour>("LODTool");
  // Passes the function, not its result, so registering does not create the hub; the first read of
  // the property can.
  Engine::Extend<Client::ClientUtils>().StaticProperty("lodManager", &LodManager);
}

}  // namespace WorldMap
