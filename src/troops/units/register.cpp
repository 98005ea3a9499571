/*
 * Registers the unit types with the engine's reflection, each under a name and with its base.
 */
#include "troops/units/register.h"

#include "engine/reflect/type.h"
#include "troops/units/cell.h"
#include "troops/units/cell_clone.h"
#include "troops/units/cell_no_tex.h"
#include "troops/units/cell_shadow_lod1.h"

namespace Troop {

void RegisterUnits() {
  // Bases come before what derives from them: `CellBase`, then `SlotFollower`, then `Cell` and
  // `CellNoTex`.
  Engine::Register<CellBase, WorldMap::LevelDetailBase>("CellBase");
  Engine::Register<SlotFollower, CellBase>("SlotFollower");
  Engine::Register<Cell, SlotFollower>("Cell");
  Engine::Register<CellNoTex, SlotFollower>("CellNoTex");
  Engine::Register<CellClone, Engine::Behaviour>("CellClone");
  Engine::Register<CellShadowLod1, Engine::Behaviour>("CellShadowLod1");
}

}  // namespace Troop
