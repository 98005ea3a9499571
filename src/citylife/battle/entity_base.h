// An animated figure of the close-up scenes: turns changes of state into its animator's parameters.
#pragma once

#include <string_view>

#include "citylife/battle/state_mgr.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Animator;
}

namespace RPG {

enum class EmEntity { None, Host, SLGFight };

/// It has no states until `InitState`, and until then every change of state does nothing.
class EntityBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<EntityBase>& type);

  /// `model` carries the animator.
  virtual void InitState(Engine::Transform& model);
  void Update() override { stateMgr.ProcessState(*this); }

  void Idle() { stateMgr.ChangeStatus(*this, EmAniState::Idle); }
  void Move() { stateMgr.ChangeStatus(*this, EmAniState::Move); }
  void Attack() { stateMgr.ChangeStatus(*this, EmAniState::Attack); }
  void Fire() { stateMgr.ChangeStatus(*this, EmAniState::Fire); }
  void Dead() { stateMgr.ChangeStatus(*this, EmAniState::Dead); }
  void IdleTurn() { stateMgr.ChangeStatus(*this, EmAniState::IdleTurn); }

  // The animator's parameters. Each throws without an animator.
  void SetTurnID(int val);
  void SetIdleRandow(int val);
  void SetSpeedZ(float val);
  void SetRotate(float val);
  void SetIdleTurn(bool bl);
  void SetIdle(bool bl);
  void SetIswalk(bool bl);
  void SetIsRun(bool bl);
  void SetFree(bool bl);
  void SetTurning(bool bl);
  void SetAttack1(bool bl) { SetAttack("attack1", bl); }
  void SetAttack2(bool bl) { SetAttack("attack2", bl); }
  void SetAttack3(bool bl) { SetAttack("attack3", bl); }
  void SetFire();
  void SetDead(int val);

  EmAniState currEmAniState = EmAniState::None;
  EmEntity currEmEntity = EmEntity::None;
  float SpeedZValue = 0;  // How far the stick is pushed, from 0 to 1.
  bool iswalk = false;
  bool isrun = false;
  int idleId = 0;

 protected:
  StateMgr stateMgr;

 private:
  Engine::Animator& GetAnimator() const;
  void SetAttack(std::string_view parameter, bool on);

  Engine::Ref<Engine::Transform> selfTF;
  Engine::Ref<Engine::Animator> ani;
};

/// Beside the animator: hands its clips' events to the entity.
class RPGAnimatorComponent : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RPGAnimatorComponent>& type);

  void Init(Engine::Ref<EntityBase> owner) { entity = owner; }
  /// "L" sets the animator's "isfree" to 1, anything else to -1.
  void fnisfree(std::string_view val);

 private:
  Engine::Ref<EntityBase> entity;
};

}  // namespace RPG
