// A body that falls, is pushed and comes to rest, in the fixed steps.
#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class BodyProxy;

/// The first two act through the next fixed step, the others at once; the second of each pair ignores the mass.
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

/// Bits, which may be combined.
enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

/// Its shape is the first solid collider of its own object. Moving its transform puts it there.
class Rigidbody : public Behaviour {
 public:
  static void Describe(Type<Rigidbody>& type);

  Rigidbody();
  ~Rigidbody() override;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

  Vector3 velocity;
  Vector3 angularVelocity;  // Radians a second.
  float mass = 1;
  float drag = 0;  // Share of the velocity lost in a second.
  bool useGravity = true;
  /// Only its transform moves it; it still meets triggers.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

 private:
  friend class BodyProxy;

  float UsableMass() const;

  Vector3 m_acceleration;  // Gathered for the next step.
  std::unique_ptr<BodyProxy> m_proxy;
};

}  // namespace Engine
