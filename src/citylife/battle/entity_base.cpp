/*
 * Carries an entity's state out to its animator and an animation event back in. The state objects
 * that `stateMgr` runs call the setters here, and every setter reaches the animator through
 * `GetAnimator`. `InitState` comes first, since it finds the animator and puts an
 * RPGAnimatorComponent beside it, whose `fnisfree` returns to the entity through `SetFree`.
 */
#include "citylife/battle/entity_base.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace RPG {

namespace Log = Engine::Log;

void EntityBase::Describe(Engine::Type<EntityBase>& type) {
  type.Field("idleId", &EntityBase::idleId, Engine::kVisibleToLua)
      .ReadOnly("currEmAniState", &EntityBase::currEmAniState)
      .ReadOnly("currEmEntity", &EntityBase::currEmEntity)
      .ReadOnly("selfTF", &EntityBase::selfTF)
      .ReadOnly("ani", &EntityBase::ani)
      .Property("SpeedZValue", &EntityBase::SpeedZValue)
      .Property("iswalk", &EntityBase::iswalk)
      .Property("isrun", &EntityBase::isrun)
      .Method("InitState", &EntityBase::InitState);
}

void EntityBase::InitState(Engine::Transform& model) {
  selfTF = model;
  ani = model.GetComponent<Engine::Animator>();
  // A model that already has the component keeps it, along with the entity that it was given, so a
  // repeated `InitState` does not add a second one. Without an animator there is nothing to listen
  // to, and the component is left out.
  if (ani && !model.GetComponent<RPGAnimatorComponent>()) {
    model.GetGameObject().AddComponent<RPGAnimatorComponent>()->Init(this);
  }
}

void EntityBase::SetTurnID(int val) {
  GetAnimator().SetInteger("turnID", val);
  Log::Info("turnID:{}", val);
}

// The animator's parameter is a float although the callers count in whole numbers, hence the cast.
void EntityBase::SetIdleRandow(int val) {
  GetAnimator().SetFloat("idlerandow", static_cast<float>(val));
  Log::Info("idlerandow:{}", val);
}

void EntityBase::SetSpeedZ(float val) {
  GetAnimator().SetFloat("SpeedZ", val);
  Log::Info("SpeedZ:{}", val);
}

void EntityBase::SetRotate(float val) { GetAnimator().SetFloat("SpeedRotate", val); }
void EntityBase::SetIdleTurn(bool bl) { GetAnimator().SetBool("isIdleTurn", bl); }
void EntityBase::SetIdle(bool bl) { GetAnimator().SetBool("isIdle", bl); }
void EntityBase::SetIswalk(bool bl) { GetAnimator().SetBool("iswalk", bl); }
void EntityBase::SetIsRun(bool bl) { GetAnimator().SetBool("isrun", bl); }
// Unlike the other flags this one is a float parameter, so off is -1 and not 0.
void EntityBase::SetFree(bool bl) { GetAnimator().SetFloat("isfree", bl ? 1 : -1); }

void EntityBase::SetTurning(bool bl) {
  GetAnimator().SetBool("turning", bl);
  Log::Info("Turning:{}", Engine::ToText(bl));
}

void EntityBase::SetFire() {
  GetAnimator().SetTrigger("Fire");
  Log::Info("Fire");
}

void EntityBase::SetDead(int val) {
  // Any value but 1 picks the second death, 0 included.
  GetAnimator().SetTrigger(val == 1 ? "Dead1" : "Dead2");
  Log::Info("Dead:{}", val);
}

// `ani` stays empty when the model has no animator; the failure then shows at the first setter,
// not in `InitState`.
Engine::Animator& EntityBase::GetAnimator() const { return Engine::Require(ani, "the entity's animator"); }

void EntityBase::SetAttack(std::string_view parameter, bool on) {
  GetAnimator().SetBool(parameter, on);
  Log::Info("{}:{}", parameter, Engine::ToText(on));
}

void RPGAnimatorComponent::Describe(Engine::Type<RPGAnimatorComponent>& type) {
  type.Field("entity", &RPGAnimatorComponent::entity, Engine::kVisibleToLua)
      .Method("Init", &RPGAnimatorComponent::Init)
      .Method("fnisfree", &RPGAnimatorComponent::fnisfree, {""});
}

void RPGAnimatorComponent::fnisfree(std::string_view val) {
  Log::Info("fnisfree:{}", val);
  // An event that finds no entity is logged and goes no further.
  if (entity) entity->SetFree(val == "L");
}

}  // namespace RPG
