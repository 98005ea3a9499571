/*
 * Keeps plain pointers to the colliders and bodies in two lists and lets Bullet answer for them. A
 * cast syncs the colliders on its mask one by one, while `Escape` reads what the last `Sync` left.
 * A step has a fixed order: sync, hand over the bodies, simulate, take them back, sync the
 * colliders that have a body, then look for trigger contacts.
 */
#include "engine/physics/bullet/world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/base/lasting.h"
#include "engine/physics/bullet/casts.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/rigidbody.h"

namespace Engine {
namespace {

constexpr float kSkin = 0.005f;  // An overlap no deeper than this is a resting contact.

/// Finds where a probe overlaps the colliders that `accept` picks.
class OverlapQuery final : public btCollisionWorld::ContactResultCallback {
 public:
  using Accept = FunctionRef<bool(const ColliderProxy&)>;
  /// `escape` takes the probe out of the collider.
  using Report = FunctionRef<void(ColliderProxy&, Vector3 escape)>;

  static void Run(btCollisionWorld& world, btCollisionObject& probe, Accept accept, Report report) {
    OverlapQuery query(probe, accept, report);
    // `contactTest` asks `needsCollision` about the candidates and calls `addSingleResult` for
    // each contact point, all before it returns, so the callbacks may refer to the caller's
    // locals.
    world.contactTest(&probe, query);
  }

  bool needsCollision(btBroadphaseProxy* candidate) const override {
    const ColliderProxy* collider = ColliderProxy::Of(*static_cast<btCollisionObject*>(candidate->m_clientObject));
    // A body's own object gives null and is passed over; its colliders stand in for it.
    return collider && m_accept(*collider);
  }

  btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (contact.getDistance() > 0) return 0;
    const bool probeIsFirst = a->getCollisionObject() == &m_probe;
    // The normal points from b to a, and the distance is negative in an overlap. Normal (0, 1, 0)
    // and distance -0.02 give (0, 0.02, 0), which lifts a out of b. When the probe is b, the sign
    // has to turn.
    const Vector3 outOfSecond = FromBullet(contact.m_normalWorldOnB) * -contact.getDistance();
    m_report(*ColliderProxy::Of(*(probeIsFirst ? b : a)->getCollisionObject()),
             probeIsFirst ? outOfSecond : -outOfSecond);
    return 0;
  }

 private:
  OverlapQuery(const btCollisionObject& probe, Accept accept, Report report)
      : m_probe(probe), m_accept(accept), m_report(report) {}

  const btCollisionObject& m_probe;
  Accept m_accept;
  Report m_report;
};

}  // namespace

// The world points to the other four, so it comes last: made after them and destroyed before them.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld& PhysicsWorld::Get() { return Lasting<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::World() {
  if (!m_bullet) {
    m_bullet = std::make_unique<Bullet>();
    m_bullet->world.setGravity({0, 0, 0});  // Each body adds its own.
  }
  return m_bullet->world;
}

void PhysicsWorld::Add(ColliderProxy& collider) {
  collider.listIndex = m_colliders.size();
  m_colliders.push_back(&collider);
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
  if (m_bullet) collider.Leave(m_bullet->world);
  // The last entry fills the gap, which needs no search. Removing index 1 of 4 moves the entry at
  // 3 to 1 and renumbers it, so the list keeps no order.
  m_colliders.back()->listIndex = collider.listIndex;
  m_colliders[collider.listIndex] = m_colliders.back();
  m_colliders.pop_back();
}

void PhysicsWorld::Remove(BodyProxy& body) {
  if (m_bullet) body.Leave(m_bullet->world);
  std::erase(m_bodies, &body);
}

void PhysicsWorld::Cast(const Ray& ray, float radius, float maxDistance, int layerMask,
                        FunctionRef<void(const RaycastHit&)> report) {
  for (ColliderProxy* collider : m_colliders) {
    if (!Layers::InMask(collider->Owner().GetGameObject().Layer(), layerMask) || !collider->Sync(World())) continue;
    if (const auto hit = CastAgainst(*collider, ray, radius, maxDistance)) report(*hit);
  }
}

void PhysicsWorld::Sync() {
  for (ColliderProxy* collider : m_colliders) {
    collider->FindBody();
    collider->Sync(World());
  }
}

Vector3 PhysicsWorld::Escape(ColliderProxy& collider, Vector3 offset) {
  if (!collider.IsInWorld() || !IsWithinReach(offset)) return {};
  btCollisionObject probe;
  probe.setCollisionShape(collider.Shape().get());
  probe.setWorldTransform(collider.Object().getWorldTransform());
  probe.getWorldTransform().getOrigin() += ToBullet(offset);

  Vector3 deepest;
  OverlapQuery::Run(
      World(), probe,
      [&](const ColliderProxy& other) { return !other.Owner().isTrigger && other.Body() != collider.Body(); },
      [&](ColliderProxy&, Vector3 escape) {
        // One collider can give several contact points, and their sum would push too far: of 0.02
        // and 0.05 only the 0.05 counts.
        if (SqrMagnitude(escape) > SqrMagnitude(deepest)) deepest = escape;
      });
  return Magnitude(deepest) > kSkin ? deepest : Vector3{};
}

void PhysicsWorld::Step(float seconds) {
  if (!m_bodies.empty()) {
    Sync();
    for (BodyProxy* body : m_bodies) body->BeforeStep(World(), seconds);
    // With 0 substeps Bullet advances once by exactly `seconds`, instead of cutting the time into
    // fixed steps of its own.
    World().stepSimulation(seconds, /*maxSubSteps=*/0);
    for (BodyProxy* body : m_bodies) body->AfterStep();

    // The bodies have moved their transforms. All their colliders are synced before the first is
    // tested, or it would meet the later ones at their old poses.
    for (ColliderProxy* collider : m_colliders) {
      if (collider->Body()) collider->Sync(World());
    }
    for (ColliderProxy* collider : m_colliders) {
      if (collider->Body() && collider->IsInWorld()) FindTriggerContacts(*collider);
    }
  }
  m_contacts.Report();
}

void PhysicsWorld::FindTriggerContacts(ColliderProxy& collider) {
  // Each contact point calls `Add`, and two colliders that both have bodies can be found from
  // either side, so one pair may be added several times in a step.
  OverlapQuery::Run(
      World(), collider.Object(),
      [&](const ColliderProxy& other) {
        return (collider.Owner().isTrigger || other.Owner().isTrigger) && other.Body() != collider.Body();
      },
      [&](ColliderProxy& other, Vector3) { m_contacts.Add(collider.Owner(), other.Owner()); });
}

}  // namespace Engine
