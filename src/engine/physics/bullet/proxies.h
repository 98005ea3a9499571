// Bullet's copies of colliders and bodies. Each is brought up to date only when a cast or a step is about to read it.
#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>

#include "engine/physics/collider.h"

class btDynamicsWorld;

namespace Engine {

class ColliderProxy {
 public:
  explicit ColliderProxy(Collider& owner) : m_owner(owner) { m_object.setUserPointer(this); }

  /// Null for a body's object.
  static ColliderProxy* Of(const btCollisionObject& object) {
    return static_cast<ColliderProxy*>(object.getUserPointer());
  }

  /// Takes over the collider's shape and pose. False when they cannot be used, and then it is not in the world.
  bool Sync(btDynamicsWorld& world);
  /// Looks its body up again, for the syncs to come.
  void FindBody();
  void Leave(btDynamicsWorld& world);

  Collider& Owner() const { return m_owner; }
  const Ref<Rigidbody>& Body() const { return m_body; }
  bool IsInWorld() const { return m_object.getBroadphaseHandle() != nullptr; }
  btCollisionObject& Object() { return m_object; }
  const std::shared_ptr<btCollisionShape>& Shape() const { return m_shape; }

  size_t listIndex = 0;  // In the world's list.

 private:
  bool StopsBodies() const;

  Collider& m_owner;
  Ref<Rigidbody> m_body;
  ColliderShape m_builtFrom;
  std::shared_ptr<btCollisionShape> m_shape;  // Shared with the body that it shapes.
  btCollisionObject m_object;
  bool m_stopsBodies = false;
};

class BodyProxy {
 public:
  explicit BodyProxy(Rigidbody& owner) : m_owner(owner) {}

  /// Hands the body's state to Bullet; the colliders are in sync.
  void BeforeStep(btDynamicsWorld& world, float seconds);
  /// Moves the transform to where the step left the body.
  void AfterStep();
  void Leave(btDynamicsWorld& world);

 private:
  /// Null when its object has no solid, convex collider.
  const ColliderProxy* ShapeGiver() const;
  void Enter(btDynamicsWorld& world, std::shared_ptr<btCollisionShape> shape);
  void PushMotion(float seconds);

  Rigidbody& m_owner;
  std::shared_ptr<btCollisionShape> m_shape;
  std::unique_ptr<btRigidBody> m_body;  // While it is in the world.
  Vector3 m_centre;                     // Of mass, from the transform and along its axes.
  btTransform m_startPose;
};

}  // namespace Engine
