#include "engine/physics/bullet/casts.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/bullet/conversions.h"

namespace Engine {
namespace {

constexpr float kRunUp = 0.1f;  // So that a cast that comes from outside the box also starts clear of the shape.

/// Distances along a ray.
struct Stretch {
  float from;
  float to;
};

/// A hit, as a share of the way and about the collider's centre.
struct Touch {
  float fraction;
  btVector3 point;
  btVector3 normal;
};

/// The part of `stretch` that lies in the box.
std::optional<Stretch> Clip(Stretch stretch, const Ray& ray, const btVector3& min, const btVector3& max) {
  const btVector3 origin = ToBullet(ray.origin);
  const btVector3 direction = ToBullet(ray.direction);
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (min[axis] - origin[axis]) / direction[axis];
    const float toMax = (max[axis] - origin[axis]) / direction[axis];
    stretch.from = std::max(stretch.from, std::min(toMin, toMax));
    stretch.to = std::min(stretch.to, std::max(toMin, toMax));
  }
  return stretch.from < stretch.to ? std::optional(stretch) : std::nullopt;
}

std::optional<Touch> CastRay(btCollisionObject& object, const btTransform& pose, const btTransform& from,
                             const btTransform& to) {
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  result.m_flags =
      btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(), pose, result);
  if (!result.hasHit()) return std::nullopt;
  return Touch{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

std::optional<Touch> CastSphere(btCollisionObject& object, const btTransform& pose, const btTransform& from,
                                const btTransform& to, float radius) {
  const btSphereShape sphere(radius);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, object.getCollisionShape(), pose, result, 0);
  if (!result.hasHit()) return std::nullopt;
  return Touch{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

}  // namespace

// Bullet casts along segments, in floats. Cutting the ray down to the collider's box, and casting about its centre,
// makes an endless ray possible and keeps a far one exact.
std::optional<RaycastHit> CastAgainst(ColliderProxy& collider, const Ray& ray, float radius, float maxDistance) {
  btCollisionObject& object = collider.Object();
  const btBroadphaseProxy& box = *object.getBroadphaseHandle();
  const btVector3 padding = ToBullet(Vector3::One() * (radius + kRunUp));
  const auto stretch = Clip({0, maxDistance}, ray, box.m_aabbMin - padding, box.m_aabbMax + padding);
  if (!stretch) return std::nullopt;

  const btVector3 centre = object.getWorldTransform().getOrigin();
  const btTransform pose(object.getWorldTransform().getBasis());
  const auto poseAt = [&](float distance) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(ray.origin) - centre + ToBullet(ray.direction * distance));
  };
  const btTransform from = poseAt(stretch->from);
  const btTransform to = poseAt(stretch->to);
  const auto touch = radius > 0 ? CastSphere(object, pose, from, to, radius) : CastRay(object, pose, from, to);
  if (!touch || touch->fraction <= 0) return std::nullopt;
  return RaycastHit{collider.Owner(), FromBullet(touch->point + centre), Normalized(FromBullet(touch->normal)),
                    Mathf::Lerp(stretch->from, stretch->to, touch->fraction)};
}

}  // namespace Engine
