/*
 * Pushes bodies along the direction that the object faced at Start; turning it later does not turn
 * the wind.
 */
#include "worldmap/props/sandstorm.h"

#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"

namespace WorldMap {

void Sandstorm::Describe(Engine::Type<Sandstorm>& type) {
  type.Field("WindForce", &Sandstorm::WindForce, Engine::kVisibleToLua);
}

void Sandstorm::OnTriggerStay(Engine::Collider& other) {
  // Colliders without a rigidbody are passed over.
  if (const auto body = other.AttachedRigidbody())
    body->AddForce(WindDirection * WindForce, Engine::ForceMode::Acceleration);
}

}  // namespace WorldMap
