// Between the engine's vectors and Bullet's. Bullet has no handedness of its own, so the numbers pass unchanged.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"

namespace Engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

/// Whether a place, size or speed is small enough for Bullet's arithmetic. False for NaN.
inline bool IsWithinReach(Vector3 v) {
  constexpr float kReach = 2e5f;
  return SqrMagnitude(v) < kReach * kReach;
}

}  // namespace Engine
