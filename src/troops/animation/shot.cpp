/*
 * Places and aims a loaded projectile, starts its flight and adds muzzle smoke.
 */
#include "troops/animation/shot.h"

#include "presentation/tween/ballistic_effect.h"
#include "troops/units/cell.h"
#include "troops/units/cell_clone.h"

namespace Troop {

void Launch(Engine::GameObject& projectile, const Shot& shot, Engine::Ref<Cell> shooter) {
  Engine::Transform& transform = projectile.GetTransform();
  transform.SetPosition(shot.from);
  // The turn depends on the position, so that is set first.
  transform.LookAt(shot.to);
  const auto flight = projectile.GetComponent<Client::Effect::BallisticEffect>();
  if (!flight) return;
  // Tests whether a radius was given, not its value: 0 still replaces the projectile's own.
  if (shot.radius) flight->hitEffectRadius = *shot.radius;
  flight->BuildPath(shot.from, shot.to);
  if (flight->smokeEffect.empty()) return;

  // A shooter may have lost its slot while the projectile was loading.
  const Engine::Transform& facing = shooter && shooter->Dummy() ? shooter->Dummy()->GetTransform() : transform;
  // Position and heading are captured by value, because the projectile may have flown on by the
  // time the smoke has loaded.
  LoadInstance(flight->smokeEffect, [muzzle = shot.from, heading = facing.EulerAngles().y](Engine::GameObject& smoke) {
    Place(smoke, muzzle, heading);
  });
}

void Place(Engine::GameObject& effect, Engine::Vector3 position, float heading) {
  effect.GetTransform().SetPosition(position);
  effect.GetTransform().SetEulerAngles({0, heading, 0});
}

}  // namespace Troop
