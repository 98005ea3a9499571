#include "troops/units/cell_base.h"

#include "engine/reflect/type.h"

namespace Troop {

void CellBase::Describe(Engine::Type<CellBase>& type) {
  using enum MOVE_STATE;
  type.Field("m_unit_type", &CellBase::m_unit_type)
      .Field("m_clone_to_prefab", &CellBase::m_clone_to_prefab)
      .Enum<MOVE_STATE>("MOVE_STATE", {{"STATIC", STATIC}, {"CHASE", CHASE}, {"UNBOUND", UNBOUND}, {"NUMBER", NUMBER}});
}

}  // namespace Troop
