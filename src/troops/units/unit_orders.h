// How the state orders of a formation read for its units.
#pragma once

#include "troops/description/troop_enums.h"
#include "troops/units/cell_base.h"

namespace Troop {

ENMU_SPRITE_STATE GetUnitSpriteState(ENMU_SQUARE_STAT state);

/// Degrees clockwise from north, 0 to 360.
float HeadingOf(Engine::Vector3 direction);

/// A speed of 0 is warned about and counts as 1.
float ValidMoveSpeed(float move_speed);

/// Rests a unit that has just been bound to its slot in `state`, gives it the projectile of the level of detail, and
/// fades it in.
void ShowArrivedUnit(CellBase& unit, ENMU_SPRITE_STATE state, int lod_level);

}  // namespace Troop
