/*
 * Mirrors the engine's colliders and rigidbodies in a Bullet world, with the components as the
 * masters. `ColliderProxy::Sync` keeps a collision object for each usable collider, which stops
 * bodies or merely answers queries. `BodyProxy::BeforeStep` gives a freely moving body a
 * `btRigidBody` of its own, with a shape shared with one of its colliders, and `AfterStep` carries
 * the result back. Order matters: `FindBody` decides how `Sync` files a collider, and `BeforeStep`
 * takes shapes only from colliders that `Sync` has put into the world.
 */
#include "engine/physics/bullet/proxies.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <utility>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr float kThinnest = 1e-3f;
constexpr float kFriction = 0.7f;  // Bullet multiplies those of the two sides.

/// Who meets whom in a step. Queries pass by these.
enum Group { kScenery = 1, kBodies = 2, kUntouchable = 4 };

// The shape points into `triangles` without owning them. Members are destroyed in reverse order,
// so the shape goes first.
struct TriangleSoup {
  btTriangleMesh triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> BuildMeshShape(const Mesh& mesh, Vector3 scale) {
  const std::vector<int>& indices = mesh.Triangles();
  if (indices.size() < 3 || !mesh.IsValid()) return nullptr;
  for (const Vector3 vertex : mesh.Vertices()) {
    if (!IsWithinReach(Scale(vertex, scale))) return nullptr;
  }

  const auto soup = std::make_shared<TriangleSoup>();
  const auto corner = [&](size_t i) { return ToBullet(Scale(mesh.Vertices()[indices[i]], scale)); };
  // An odd number of negative scales turns triangles inside out, and casts skip back faces.
  // Swapping two corners turns them back: 0, 1, 2 becomes 0, 2, 1.
  const size_t mirrored = scale.x * scale.y * scale.z < 0 ? 1 : 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    soup->triangles.addTriangle(corner(i), corner(i + 1 + mirrored), corner(i + 2 - mirrored));
  }
  soup->shape = std::make_unique<btBvhTriangleMeshShape>(&soup->triangles, /*useQuantizedAabbCompression=*/false);
  // Points at the shape but owns the whole soup, so the triangles last as long as anyone holds the
  // shape.
  return {soup, soup->shape.get()};
}

/// Null for a shape that cannot be built.
std::shared_ptr<btCollisionShape> BuildShape(const ColliderShape& shape) {
  if (!IsWithinReach(shape.halfSize)) return nullptr;
  // Gives flat shapes some thickness. Meshes do not use it, as it would wipe out a negative scale.
  const Vector3 half = Max(shape.halfSize, Vector3::One() * kThinnest);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return std::make_unique<btBoxShape>(ToBullet(half));
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(half.x);
    case ColliderShape::Kind::Capsule:
      // Bullet's height runs between the centres of the caps: a half height of 1 and a radius of
      // 0.5 give 1 here, and 2 from end to end.
      return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    case ColliderShape::Kind::Mesh:
      // For a mesh `halfSize` holds the scale.
      return BuildMeshShape(*shape.mesh, shape.halfSize);
    default:
      return nullptr;
  }
}

/// 1 on each axis whose bit, counted from that of x, is not among the constraints.
Vector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints bitOfX) {
  const auto free = [&](int axis) {
    return (static_cast<int>(constraints) & static_cast<int>(bitOfX) << axis) ? 0.0f : 1.0f;
  };
  return {free(0), free(1), free(2)};
}

// A speed that is NaN or out of reach becomes 0.
btVector3 UsableSpeed(Vector3 speed, Vector3 freeAxes) {
  return ToBullet(IsWithinReach(speed) ? Scale(speed, freeAxes) : Vector3{});
}

}  // namespace

bool ColliderProxy::Sync(btDynamicsWorld& world) {
  if (const ColliderShape shape = m_owner.ScaledShape(); shape != m_builtFrom) {
    // Before the new shape replaces the old one, which the object in the world still points to.
    Leave(world);
    m_builtFrom = shape;
    m_shape = BuildShape(shape);
  }
  const Vector3 centre = m_owner.WorldCenter();
  const bool usable = m_shape && IsWithinReach(centre);
  const bool stopsBodies = StopsBodies();
  // Bullet takes the group and the mask when an object is added, so a change of role means leaving
  // and entering again.
  if (!usable || stopsBodies != m_stopsBodies) Leave(world);
  if (!usable) return false;

  const btTransform pose(ToBullet(m_owner.GetTransform().Rotation()), ToBullet(centre));
  if (!IsInWorld()) {
    m_stopsBodies = stopsBodies;
    m_object.setCollisionShape(m_shape.get());
    m_object.setWorldTransform(pose);
    m_object.setFriction(kFriction);
    // With a mask of 0 triggers and the colliders of moving bodies meet nothing in a step, yet
    // stay in the world for casts.
    world.addCollisionObject(&m_object, stopsBodies ? kScenery : kUntouchable, stopsBodies ? kBodies : 0);
  } else if (!(pose == m_object.getWorldTransform())) {
    m_object.setWorldTransform(pose);
    // Casts read the box from the broadphase, so it has to follow the pose at once.
    world.updateSingleAabb(&m_object);
  }
  return true;
}

void ColliderProxy::FindBody() {
  m_body = m_owner.AttachedRigidbody();
  // A body that is switched off counts as none, which turns its solid colliders into scenery.
  if (m_body && !m_body->IsActiveAndEnabled()) m_body = nullptr;
}

void ColliderProxy::Leave(btDynamicsWorld& world) {
  if (IsInWorld()) world.removeCollisionObject(&m_object);
}

// A body that moves freely takes part in steps through its own object.
bool ColliderProxy::StopsBodies() const { return !m_owner.isTrigger && (!m_body || m_body->isKinematic); }

void BodyProxy::BeforeStep(btDynamicsWorld& world, float seconds) {
  const Transform& transform = m_owner.GetTransform();
  const ColliderProxy* giver = ShapeGiver();
  const Vector3 centre = giver ? giver->Owner().WorldCenter() : transform.Position();
  if (m_owner.isKinematic || !IsWithinReach(centre)) {
    // Dropped, or what was gathered meanwhile would strike all at once when the body moves freely
    // again.
    m_owner.m_acceleration = {};
    return Leave(world);
  }

  // Bullet turns a body about the centre of its shape, while the transform may sit elsewhere. The
  // offset is kept in the body's own directions for `AfterStep`.
  m_centre = transform.InverseTransformDirection(centre - transform.Position());
  m_startPose = btTransform(ToBullet(transform.Rotation()), ToBullet(centre));
  std::shared_ptr<btCollisionShape> shape = giver ? giver->Shape() : nullptr;
  if (!m_body || shape != m_shape) Enter(world, std::move(shape));
  m_body->setCenterOfMassTransform(m_startPose);
  PushMotion(seconds);
}

void BodyProxy::AfterStep() {
  if (!m_body) return;
  m_owner.velocity = FromBullet(m_body->getLinearVelocity());
  m_owner.angularVelocity = FromBullet(m_body->getAngularVelocity());

  // Only the change is written back, so that a body at rest gathers no rounding errors.
  Transform& transform = m_owner.GetTransform();
  const btTransform& pose = m_body->getCenterOfMassTransform();
  Vector3 shift = FromBullet(pose.getOrigin() - m_startPose.getOrigin());
  if (m_owner.angularVelocity != Vector3{}) {
    // Swaps the old offset for the turned one. With the centre 1 above the object, a quarter turn
    // about z takes the offset from (0, 1, 0) to (-1, 0, 0), and the object shifts by (1, 1, 0)
    // while the centre stays.
    shift += transform.TransformDirection(m_centre);
    transform.SetRotation(FromBullet(pose.getRotation()));
    shift -= transform.TransformDirection(m_centre);
  }
  if (shift != Vector3{}) transform.SetPosition(transform.Position() + shift);
}

void BodyProxy::Leave(btDynamicsWorld& world) {
  if (m_body) world.removeRigidBody(m_body.get());
  m_body.reset();
}

const ColliderProxy* BodyProxy::ShapeGiver() const {
  const ColliderProxy* giver = nullptr;
  m_owner.GetGameObject().ForEachComponent<Collider>([&](const Collider& collider) {
    const ColliderProxy& proxy = collider.Proxy();
    // The first that fits wins. Triangle meshes are not convex, and Bullet does not support them
    // as moving shapes.
    if (!giver && !collider.isTrigger && proxy.IsInWorld() && proxy.Shape()->isConvex()) giver = &proxy;
  });
  return giver;
}

void BodyProxy::Enter(btDynamicsWorld& world, std::shared_ptr<btCollisionShape> shape) {
  // The old body goes first, because it points to the shape that the next line may free.
  Leave(world);
  m_shape = std::move(shape);
  // Bullet needs some shape even for a body without a collider. All such bodies share this one,
  // and their mask of 0 keeps it from touching anything.
  static btSphereShape* const kGhostShape = new btSphereShape(1);
  m_body = std::make_unique<btRigidBody>(1, nullptr, m_shape ? m_shape.get() : kGhostShape);
  m_body->setWorldTransform(m_startPose);
  m_body->setFriction(kFriction);
  // Velocities are set from outside before each step, and a body that had fallen asleep would not
  // follow them.
  m_body->setActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(m_body.get(), kBodies, m_shape ? kScenery | kBodies : 0);
}

void BodyProxy::PushMotion(float seconds) {
  const float mass = m_owner.UsableMass();
  btVector3 inertia;
  // Worked out anew for each step, as mass and constraints may change between steps.
  m_body->getCollisionShape()->calculateLocalInertia(mass, inertia);
  m_body->setMassProps(mass, inertia);
  m_body->updateInertiaTensor();

  const Vector3 moves = FreeAxes(m_owner.constraints, RigidbodyConstraints::FreezePositionX);
  const Vector3 turns = FreeAxes(m_owner.constraints, RigidbodyConstraints::FreezeRotationX);
  const Vector3 acceleration =
      std::exchange(m_owner.m_acceleration, {}) + (m_owner.useGravity ? Physics::gravity : Vector3{});
  const Vector3 velocity = (m_owner.velocity + acceleration * seconds) * Mathf::Clamp01(1 - m_owner.drag * seconds);
  m_body->setLinearFactor(ToBullet(moves));
  m_body->setAngularFactor(ToBullet(turns));
  // The factors hold back only impulses, so the velocity along frozen axes has to be zeroed as
  // well.
  m_body->setLinearVelocity(UsableSpeed(velocity, moves));
  m_body->setAngularVelocity(UsableSpeed(m_owner.angularVelocity, turns));
}

}  // namespace Engine
