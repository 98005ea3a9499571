/*
 * Sorts pushes by mode into the velocity or the gathered acceleration, and keeps the body's proxy
 * in the physics world while the component is enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet/world.h"
#include "engine/reflect/type.h"

namespace Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass, kVisibleToLua)
      .Field("drag", &Rigidbody::drag, kVisibleToLua)
      .Field("useGravity", &Rigidbody::useGravity, kVisibleToLua)
      .Field("isKinematic", &Rigidbody::isKinematic, kVisibleToLua)
      .Field("constraints", &Rigidbody::constraints, kVisibleToLua)
      .Property("velocity", &Rigidbody::velocity)
      .Property("angularVelocity", &Rigidbody::angularVelocity)
      .Method("AddForce", &Rigidbody::AddForce, {ForceMode::Force});
}

Rigidbody::Rigidbody() : m_proxy(std::make_unique<BodyProxy>(*this)) {}
// Defined here because the header only declares BodyProxy, and the unique_ptr needs the complete
// type to delete it.
Rigidbody::~Rigidbody() = default;

// With mass 2, a push of 10 adds 5 to the acceleration as Force and 5 to the velocity as Impulse;
// as VelocityChange it adds the full 10 to the velocity.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  (atOnce ? velocity : m_acceleration) += ignoresMass ? force : force / UsableMass();
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*m_proxy); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(*m_proxy); }

// Keeps the divisor in AddForce positive: a mass of 0, a negative one or NaN fails the comparison
// and counts as 0.001. The field itself is left as it was set.
float Rigidbody::UsableMass() const {
  constexpr float kLightest = 1e-3f;
  constexpr float kHeaviest = 1e6f;
  return mass > kLightest ? std::min(mass, kHeaviest) : kLightest;
}

}  // namespace Engine
