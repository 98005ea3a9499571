/*
 * Turns the fields of each kind of collider into a `ColliderShape`, and lists the collider's proxy
 * in the physics world from `OnEnable` to `OnDisable`. `ScaledShape` works from the current fields
 * and scale at each call, and its result can be compared with an earlier one to notice a change.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/bullet/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

Vector3 Abs(Vector3 v) { return Max(v, -v); }

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center, kVisibleToLua)
      .Field("isTrigger", &Collider::isTrigger, kVisibleToLua)
      .Property("attachedRigidbody", &Collider::AttachedRigidbody);
}

Collider::Collider() : m_proxy(std::make_unique<ColliderProxy>(*this)) {}
Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponent<Rigidbody>(Search::Parents); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*m_proxy); }
// Must follow an `OnEnable`: the removal goes by the proxy's `listIndex`, which holds only while
// it is listed.
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*m_proxy); }

Vector3 Collider::AbsoluteScale() const { return Abs(GetTransform().LossyScale()); }

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Field("size", &BoxCollider::size, kVisibleToLua); }

ColliderShape BoxCollider::ScaledShape() const {
  return {ColliderShape::Kind::Box, Scale(Abs(size), AbsoluteScale()) / 2};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Field("radius", &SphereCollider::radius, kVisibleToLua);
}

ColliderShape SphereCollider::ScaledShape() const {
  const Vector3 scale = AbsoluteScale();
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1, 2,
  // 3) gives 1.5.
  return {ColliderShape::Kind::Sphere, Vector3::One() * (std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Field("radius", &CapsuleCollider::radius, kVisibleToLua)
      .Field("height", &CapsuleCollider::height, kVisibleToLua);
}

ColliderShape CapsuleCollider::ScaledShape() const {
  const Vector3 scale = AbsoluteScale();
  const float across = std::abs(radius) * std::max(scale.x, scale.z);
  // The half height includes the caps, so it cannot be less than the radius. At scale 1, radius
  // 0.5 and height 0.6 give 0.5 rather than 0.3, which is a sphere.
  return {ColliderShape::Kind::Capsule, {across, std::max(height * scale.y / 2, across), across}};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Field("sharedMesh", &MeshCollider::sharedMesh, kVisibleToLua);
}

void MeshCollider::OnCreate() {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!sharedMesh && filter) sharedMesh = filter->SharedMesh();
}

ColliderShape MeshCollider::ScaledShape() const {
  if (!sharedMesh) return {};
  // The id fills the high 32 bits and the version the low ones, so an edit of the same mesh shows
  // although the pointer stays equal.
  const uint64_t stamp = uint64_t{sharedMesh->SortId()} << 32 | sharedMesh->Version();
  // Unlike the other shapes it keeps the sign of the scale, since a mirrored mesh is a different
  // shape.
  return {ColliderShape::Kind::Mesh, GetTransform().LossyScale(), sharedMesh.get(), stamp};
}

}  // namespace Engine
