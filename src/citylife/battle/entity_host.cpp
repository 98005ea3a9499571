/*
 * Gives the player's character its three states. They read `targeteulerY`, the turn still to make,
 * and answer with two things: the "turnID" that picks the animation, and `rotateSpeed`, which sets
 * how fast the turn is made. Moving, the choice is made anew whenever the state is processed;
 * standing, once on entry.
 */
#include "citylife/battle/entity_host.h"

#include "engine/reflect/type.h"

namespace RPG {
namespace {

/// The animator's "turnID".
enum Turn { kNoTurn, kQuarterRight, kQuarterLeft, kHalfRight, kHalfLeft };

// Degrees, whatever the direction. Standing, up to 20 plays no turn, above 20 and up to 120 a
// quarter turn, and above 120 a half turn.
constexpr float kLeastStandingTurn = 20;
constexpr float kStandingHalfTurn = 120;
constexpr float kMovingHalfTurn = 90;

// The cast is unchecked. It holds because these states are added nowhere but in
// `EntityHost::InitState`, so the entity is a host.
EntityHost& AsHost(EntityBase& entity) { return static_cast<EntityHost&>(entity); }

void SetTurn(EntityHost& host, Turn turn, float speed) {
  host.rotateSpeed = speed;
  host.SetTurnID(turn);
}

// The sign alone picks the side. Both callers come here only beyond 90 or 120 degrees, so zero
// does not occur.
void TurnAbout(EntityHost& host) {
  SetTurn(host, host.targeteulerY > 0 ? kHalfRight : kHalfLeft, host.turn180RotateSpeed);
}

void SetGait(EntityBase& entity, bool walks, bool runs) {
  entity.SetIswalk(walks);
  entity.SetIsRun(runs);
}

class HostIdle : public IState {
  void Enter(EntityBase& entity) override {
    entity.SetIdle(true);
    entity.SetIdleRandow(entity.idleId);
  }
  void Exit(EntityBase& entity) override { entity.SetIdle(false); }
};

class HostMove : public IState {
  void Enter(EntityBase& entity) override { SetGait(entity, entity.iswalk, entity.isrun); }
  void Process(EntityBase& entity) override {
    EntityHost& host = AsHost(entity);
    // Set again each time, because `iswalk` and `isrun` can change while the state stays Move.
    SetGait(host, host.iswalk, host.isrun);
    // With -100 this gives kHalfLeft at `turn180RotateSpeed`, 0.16; with 45 the next line gives
    // kNoTurn at `runturnSpeed`, 5.
    if (std::abs(host.targeteulerY) > kMovingHalfTurn) return TurnAbout(host);
    SetTurn(host, kNoTurn, host.runturnSpeed);
  }
  void Exit(EntityBase& entity) override { SetGait(entity, false, false); }
};

class HostIdleTurn : public IState {
  void Enter(EntityBase& entity) override {
    EntityHost& host = AsHost(entity);
    host.SetIdleTurn(true);
    const float degrees = std::abs(host.targeteulerY);
    if (degrees > kStandingHalfTurn) return TurnAbout(host);
    const Turn quarter = host.targeteulerY > 0 ? kQuarterRight : kQuarterLeft;
    // For 45 degrees this is kQuarterRight at 0.08. For 10 it is kNoTurn, still at 0.08, so the
    // small rest is turned without an animation of its own.
    SetTurn(host, degrees > kLeastStandingTurn ? quarter : kNoTurn, host.turn90RotateSpeed);
  }
  void Exit(EntityBase& entity) override { entity.SetIdleTurn(false); }
};

}  // namespace

void EntityHost::Describe(Engine::Type<EntityHost>& type) {
  using Engine::kVisibleToLua;
  type.Field("walkSpeed", &EntityHost::walkSpeed, kVisibleToLua)
      .Field("runSpeed", &EntityHost::runSpeed, kVisibleToLua)
      .Field("moveSpeed", &EntityHost::moveSpeed, kVisibleToLua)
      .Field("rotateSpeed", &EntityHost::rotateSpeed, kVisibleToLua)
      .Field("turn90RotateSpeed", &EntityHost::turn90RotateSpeed, kVisibleToLua)
      .Field("turn180RotateSpeed", &EntityHost::turn180RotateSpeed, kVisibleToLua)
      .Field("runturnSpeed", &EntityHost::runturnSpeed, kVisibleToLua)
      .Property("targeteulerY", &EntityHost::targeteulerY);
}

void EntityHost::InitState(Engine::Transform& model) {
  // Has to come first, as it finds the animator that the states write to.
  EntityBase::InitState(model);
  currEmEntity = EmEntity::Host;
  stateMgr.AddState(EmAniState::Idle, std::make_unique<HostIdle>());
  stateMgr.AddState(EmAniState::Move, std::make_unique<HostMove>());
  stateMgr.AddState(EmAniState::IdleTurn, std::make_unique<HostIdleTurn>());
  SpeedZValue = 0;
}

}  // namespace RPG
