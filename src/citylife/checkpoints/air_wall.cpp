/*
 * Shows an effect in front of a body that enters the wall's trigger volume. `OnCreate` hides and
 * scales the effect, and entering places it before showing it.
 */
#include "citylife/checkpoints/air_wall.h"

#include "engine/reflect/type.h"

namespace RPG {
namespace {

constexpr float kEffectAhead = 1.5f;

}  // namespace

void AirWall::Describe(Engine::Type<AirWall>& type) {
  type.Field("TriggerEffect", &AirWall::TriggerEffect, Engine::kVisibleToLua);
}

void AirWall::OnCreate() {
  Engine::GameObject& effect = Engine::Require(TriggerEffect, "the wall's TriggerEffect");
  effect.SetActive(false);
  // At a wall scale of 4 the effect gets 0.25 on all axes.
  effect.GetTransform().SetLocalScale(Engine::Vector3::One() / GetTransform().LocalScale().x);
}

void AirWall::OnTriggerEnter(Engine::Collider& other) {
  const Engine::Vector3 ahead = other.GetTransform().Position() + other.GetTransform().Forward() * kEffectAhead;
  Engine::Transform& effect = TriggerEffect->GetTransform();
  // The effect keeps its own height. For a body at x 2, z 3 that faces along +z, it goes to x 2, z
  // 4.5.
  effect.SetPosition(OnGround(ahead.XZ(), effect.Position().y));
  TriggerEffect->SetActive(true);
}

}  // namespace RPG
