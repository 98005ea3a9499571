/*
 * Makes the manager, its handles, the destroy modes and the pool components known to the engine's
 * reflection by name, with the members that each class lists in its own Describe.
 */
#include "content/resources/register.h"

#include "content/resources/assets_util.h"
#include "content/resources/game_object_pool.h"
#include "content/resources/object_pool_item.h"
#include "content/resources/resources_setting.h"
#include "engine/reflect/type.h"

namespace Content {

void RegisterResources() {
  using Tolvane::EM_Destroy;
  Engine::Register<Tolvane::AssetsUtil>("Tolvane.AssetsUtil");
  Engine::Register<Tolvane::ResourceItem>("Tolvane.ResourceItem");
  Engine::RegisterEnum<EM_Destroy>(
      "Tolvane.EM_Destroy",
      {{"Norm", EM_Destroy::Norm}, {"Scene", EM_Destroy::Scene}, {"Immediately", EM_Destroy::Immediately}});
  Engine::Register<Tolvane::GameObjectPool, Engine::Behaviour>("GameObjectPool");
  Engine::Register<Tolvane::ObjectPoolItem, Engine::Behaviour>("ObjectPoolItem");
  // The base is ObjectPoolItem, whose Describe lists members such as OnSpawn that this class's own
  // leaves out.
  Engine::Register<Tolvane::ObjctPoolAutoDespawn, Tolvane::ObjectPoolItem>("ObjctPoolAutoDespawn");
  Engine::Register<ResourcesSetting>("ResourcesSetting");
}

}  // namespace Content
