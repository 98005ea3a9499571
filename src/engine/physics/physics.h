// Rays and spheres cast against the colliders of the loaded scenes.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

struct RaycastHit {
  static void Describe(Type<RaycastHit>& type);

  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;  // How far the ray, or the sphere's centre, went.
};

/// A cast sees every enabled collider, triggers too, where it stands now. It misses those that it starts inside, and
/// the back of a mesh's triangles. Lists of hits hold each collider once, nearest first and then oldest first.
struct Physics {
  static void Describe(Type<Physics>& type);

  static constexpr float kUnlimited = Mathf::kInfinity;
  static constexpr int kDefaultLayers = ~Layers::Mask(Layers::kIgnoreRaycast);

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                           int layerMask = kDefaultLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                            int layerMask = kDefaultLayers);
  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kUnlimited,
                                              int layerMask = kDefaultLayers);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kUnlimited,
                                               int layerMask = kDefaultLayers);

  static inline Vector3 gravity{0, -9.81f, 0};
};

}  // namespace Engine
