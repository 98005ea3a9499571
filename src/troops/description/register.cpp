/*
 * Registers the row types of the layout tables, the singletons that hold them and the writer of
 * formation descriptions, each under its class name. Unlike the behaviours of a formation, none of
 * them is given a base type.
 */
#include "troops/description/register.h"

#include "engine/reflect/type.h"
#include "troops/description/cell_datas.h"
#include "troops/description/square_helper.h"
#include "troops/description/troops_datas.h"

namespace Troop {

void RegisterDescriptions() {
  Engine::Register<TroopsCell>("TroopsCell");
  Engine::Register<TroopsHero>("TroopsHero");
  Engine::Register<TroopsData>("TroopsData");
  Engine::Register<DatabyNumberbySum>("DatabyNumberbySum");
  Engine::Register<MatrixOffset>("MatrixOffset");
  Engine::Register<Matrix_Prefab>("Matrix_Prefab");
  Engine::Register<HeroOffsetItem>("HeroOffsetItem");
  Engine::Register<SquareHelper>("SquareHelper");
  Engine::Register<TroopsDatas>("TroopsDatas");
  Engine::Register<CellDatas>("CellDatas");
}

}  // namespace Troop
