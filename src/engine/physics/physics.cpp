/*
 * Checks the input of a cast, passes it to `PhysicsWorld` and puts the hits in order. A ray is a
 * sphere of radius 0, so all the public casts come down to `SphereCast` or `SphereCastAll`, and
 * both use the file's own `Cast`. The first keeps the best hit as they arrive, the second gathers
 * and sorts them; sharing `ComesFirst` makes them agree on which is nearest.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/world.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

// The id settles equal distances: at 2.0 both, id 7 comes before id 9. Without it the answer would
// hang on the order of the world's list, which changes when colliders are removed.
bool ComesFirst(const RaycastHit& a, const RaycastHit& b) {
  return std::pair(a.distance, a.collider.InstanceId()) < std::pair(b.distance, b.collider.InstanceId());
}

void Cast(const Ray& given, float radius, float maxDistance, int layerMask,
          FunctionRef<void(const RaycastHit&)> report) {
  const Ray ray(given.origin, given.direction);
  // A cast that fails a test reports nothing, so the callers return no hit or an empty list. The
  // comparisons are false for NaN, which rules it out for the direction, radius and length, while
  // an infinite `maxDistance` passes.
  const bool usable = IsWithinReach(ray.origin) && SqrMagnitude(ray.direction) > 0 && radius >= 0 &&
                      IsWithinReach({radius, 0, 0}) && maxDistance > 0;
  if (usable) PhysicsWorld::Get().Cast(ray, radius, maxDistance, layerMask, report);
}

/// For scripts: whether there is a hit, and the hit or an empty record.
std::pair<bool, RaycastHit> Answer(const std::optional<RaycastHit>& hit) {
  return {hit.has_value(), hit.value_or(RaycastHit{})};
}

}  // namespace

void RaycastHit::Describe(Type<RaycastHit>& type) {
  // An empty record has no collider, so its `transform` is null.
  type.Field("collider", &RaycastHit::collider, kVisibleToLua)
      .Field("point", &RaycastHit::point, kVisibleToLua)
      .Field("normal", &RaycastHit::normal, kVisibleToLua)
      .Field("distance", &RaycastHit::distance, kVisibleToLua)
      .Property("transform",
                [](const RaycastHit& hit) { return hit.collider ? &hit.collider->GetTransform() : nullptr; });
}

void Physics::Describe(Type<Physics>& type) {
  // A function pointer carries no default arguments, so the script bindings are given the values
  // for the last two parameters here.
  const Defaults everything = {kUnlimited, kDefaultLayers};
  type.StaticProperty("gravity", &Physics::gravity)
      .Static(
          "Raycast", [](const Ray& ray, float length, int mask) { return Answer(Raycast(ray, length, mask)); },
          everything)
      .Static("RaycastAll", &Physics::RaycastAll, everything)
      .Static(
          "SphereCast",
          [](const Ray& ray, float radius, float length, int mask) {
            return Answer(SphereCast(ray, radius, length, mask));
          },
          everything)
      .Static("SphereCastAll", &Physics::SphereCastAll, everything);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  return SphereCast(ray, 0, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return SphereCastAll(ray, 0, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask) {
  std::optional<RaycastHit> nearest;
  Cast(ray, radius, maxDistance, layerMask, [&](const RaycastHit& hit) {
    if (!nearest || ComesFirst(hit, *nearest)) nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  Cast(ray, radius, maxDistance, layerMask, [&](const RaycastHit& hit) { hits.push_back(hit); });
  std::ranges::sort(hits, ComesFirst);
  return hits;
}

}  // namespace Engine
