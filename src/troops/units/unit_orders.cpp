/*
 * Turns a formation's state, direction and speed into values for its units, and brings a newly
 * bound unit to rest.
 */
#include "troops/units/unit_orders.h"

#include "framework/utils/common.h"
#include "troops/animation/animation_base.h"

namespace Troop {

ENMU_SPRITE_STATE GetUnitSpriteState(ENMU_SQUARE_STAT state) {
  switch (state) {
    case ENMU_SQUARE_STAT::MOVE:
    case ENMU_SQUARE_STAT::SET_AROUND:
      return ENMU_SPRITE_STATE::MOVE;
    case ENMU_SQUARE_STAT::FIGHT:
      return ENMU_SPRITE_STATE::FIGHT;
    // Any state other than marching, surrounding or fighting shows the unit idle.
    default:
      return ENMU_SPRITE_STATE::IDLE;
  }
}

float HeadingOf(Engine::Vector3 direction) {
  return Client::Common::GetAngle360(Engine::Vector3::Forward(), direction);
}

float ValidMoveSpeed(float move_speed) {
  // Only exactly 0 is replaced; a negative speed passes unchanged.
  if (move_speed != 0) return move_speed;
  Engine::Log::Warning("Square : invalid move_speed");
  return 1;
}

void ShowArrivedUnit(CellBase& unit, ENMU_SPRITE_STATE state, int lod_level) {
  unit.SetSpriteLoigicalState(state);
  unit.Order(CellBase::MOVE_STATE::STATIC);
  // A unit without this component skips the step and is still faded in.
  if (const auto animator = unit.GetComponent<AnimationBase>()) animator->SetCurLodForParticle(lod_level);
  unit.FadeIn();
}

}  // namespace Troop
