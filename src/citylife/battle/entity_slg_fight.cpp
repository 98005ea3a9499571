/*
 * Drives a fighting unit from flags: `Update` takes each raised flag, lowers it and changes the
 * state, and the states set the animator's parameters as they are entered or left. It replaces the
 * base's `Update` without calling it, so `ProcessState` is not run from here; none of these states
 * defines a `Process`.
 */
#include "citylife/battle/entity_slg_fight.h"

#include <utility>

#include "engine/reflect/type.h"
#include "engine/tween/tween.h"

namespace RPG {
namespace {

constexpr float kSecondsUntilFire = 3;

class FightIdle : public IState {
  void Exit(EntityBase& entity) override { entity.SetIdle(false); }
};

class FightMove : public IState {
  void Enter(EntityBase& entity) override { entity.SetIsRun(true); }
};

class FightAttack : public IState {
  void Enter(EntityBase& entity) override { entity.SetAttack1(true); }
};

// Lowers the "attack1" that FightAttack raised, so the parameter stays set from the attack until
// the unit leaves Fire.
class FightFire : public IState {
  void Enter(EntityBase& entity) override { entity.SetFire(); }
  void Exit(EntityBase& entity) override { entity.SetAttack1(false); }
};

class FightDead : public IState {
  void Enter(EntityBase& entity) override { entity.SetDead(1); }
};

}  // namespace

void EntitySLGFight::Describe(Engine::Type<EntitySLGFight>& type) {
  using Engine::kVisibleToLua;
  type.Field("isInit", &EntitySLGFight::isInit, kVisibleToLua)
      .Field("move", &EntitySLGFight::move, kVisibleToLua)
      .Field("stopMove", &EntitySLGFight::stopMove, kVisibleToLua)
      .Field("attack", &EntitySLGFight::attack, kVisibleToLua)
      .Field("dead", &EntitySLGFight::dead, kVisibleToLua);
}

void EntitySLGFight::InitState(Engine::Transform& model) {
  EntityBase::InitState(model);
  currEmEntity = EmEntity::SLGFight;
  stateMgr.AddState(EmAniState::Idle, std::make_unique<FightIdle>());
  stateMgr.AddState(EmAniState::Move, std::make_unique<FightMove>());
  stateMgr.AddState(EmAniState::Attack, std::make_unique<FightAttack>());
  stateMgr.AddState(EmAniState::Fire, std::make_unique<FightFire>());
  stateMgr.AddState(EmAniState::Dead, std::make_unique<FightDead>());
}

void EntitySLGFight::Update() {
  // Goes first, so that a flag raised in the same frame already finds the states. `std::exchange`
  // lowers the flag before the work starts, so an exception does not repeat it on the next frame.
  if (std::exchange(isInit, false)) InitState(GetTransform());
  if (std::exchange(move, false)) Move();
  stopMove = false;
  if (std::exchange(attack, false)) {
    Attack();
    Engine::Tween::DelayedCall(kSecondsUntilFire, {this, &EntityBase::Fire}, Engine::Clock::Unscaled);
  }
  if (std::exchange(dead, false)) Dead();
}

}  // namespace RPG
