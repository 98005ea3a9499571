// The one Bullet world, with the enabled colliders and bodies of every loaded scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/physics/bullet/proxies.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_contacts.h"

class btDiscreteDynamicsWorld;

namespace Engine {

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  PhysicsWorld();
  ~PhysicsWorld();

  void Add(ColliderProxy& collider);
  void Remove(ColliderProxy& collider);
  void Add(BodyProxy& body) { m_bodies.push_back(&body); }
  void Remove(BodyProxy& body);

  /// Reports each collider that a sphere, or with a radius of 0 a point, meets along the ray; in no special order.
  void Cast(const Ray& ray, float radius, float maxDistance, int layerMask,
            FunctionRef<void(const RaycastHit&)> report);

  /// Brings every collider up to date.
  void Sync();
  /// After `Sync`: the move that would take `collider`, shifted by `offset`, out of the solid thing that it is deepest
  /// in. Zero when it is free.
  Vector3 Escape(ColliderProxy& collider, Vector3 offset);

  /// Moves the bodies, then tells the trigger listeners. It costs nothing while there is no body.
  void Step(float seconds);

 private:
  struct Bullet;

  void FindTriggerContacts(ColliderProxy& collider);
  /// Made when first needed: a game that has no physics pays nothing for it.
  btDiscreteDynamicsWorld& World();

  std::unique_ptr<Bullet> m_bullet;
  std::vector<ColliderProxy*> m_colliders;
  std::vector<BodyProxy*> m_bodies;
  TriggerContacts m_contacts;
};

}  // namespace Engine
