/*
 * Registers four types, each with its base, under the names that content and scripts use;
 * `FormationBase` goes before `Troops`, which names it as base.
 */
#include "troops/formation/register.h"

#include "engine/reflect/type.h"
#include "troops/formation/matrix_flag.h"
#include "troops/formation/troops.h"
#include "troops/formation/troops_lod_update_mgr.h"

namespace Troop {

void RegisterFormations() {
  Engine::Register<FormationBase, WorldMap::LevelDetailBase>("FormationBase");
  Engine::Register<Troops, FormationBase>("Troops");
  Engine::Register<MatrixFlag, WorldMap::LevelDetailBase>("MatrixFlag");
  Engine::Register<TroopsLodUpdateMgr, Engine::Behaviour>("TroopsLodUpdateMgr");
}

}  // namespace Troop
