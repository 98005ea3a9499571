// One cast against one collider.
#pragma once

#include <optional>

#include "engine/physics/bullet/proxies.h"
#include "engine/physics/physics.h"

namespace Engine {

/// A radius of 0 casts a ray. The collider is in sync and in the world.
std::optional<RaycastHit> CastAgainst(ColliderProxy& collider, const Ray& ray, float radius, float maxDistance);

}  // namespace Engine
