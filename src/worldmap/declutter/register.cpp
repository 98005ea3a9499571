/*
 * Registers the shape, the icon, its group and the trial behaviour with the reflection system
 * under fixed names; the last three have Engine::Behaviour as their base.
 */
#include "worldmap/declutter/register.h"

#include "engine/reflect/type.h"
#include "worldmap/declutter/grid_collide_item.h"
#include "worldmap/declutter/grid_collide_mgr.h"

namespace WorldMap {

void RegisterDeclutter() {
  Engine::Register<RotateSquar>("RotateSquar");
  Engine::Register<GridCollideItem, Engine::Behaviour>("GridCollideItem");
  Engine::Register<GridCollideMgr, Engine::Behaviour>("GridCollideMgr");
  Engine::Register<GridCollideTest, Engine::Behaviour>("GridCollideTest");
}

}  // namespace WorldMap
