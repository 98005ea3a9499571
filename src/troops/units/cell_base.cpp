/*
 * Registers two fields and both enums of the unit base for reflection under fixed text names; an
 * enumerator added to the header gets a name only through an entry here.
 */
#include "troops/units/cell_base.h"

#include "engine/reflect/type.h"

namespace Troop {

void CellBase::Describe(Engine::Type<CellBase>& type) {
  using enum MOVE_STATE;
  using enum CHASE_MODE;
  type.Field("m_unit_type", &CellBase::m_unit_type)
      .Field("m_clone_to_prefab", &CellBase::m_clone_to_prefab)
      .Enum<MOVE_STATE>("MOVE_STATE", {{"STATIC", STATIC}, {"CHASE", CHASE}, {"UNBOUND", UNBOUND}, {"NUMBER", NUMBER}})
      .Enum<CHASE_MODE>(
          "CHASE_MODE",
          {{"ROTATE_SPRITE", ROTATE_SPRITE}, {"ORIGIN_SPRITE", ORIGIN_SPRITE}, {"ORIGIN_MODEL", ORIGIN_MODEL}});
}

}  // namespace Troop
