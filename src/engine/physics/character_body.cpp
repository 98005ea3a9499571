/*
 * Lets game code move a figure freely during a frame, then corrects the move against the
 * colliders. `LateUpdate` compares the transform with the position kept from the last frame, and
 * `WalkTo` goes over that line in strides, asking `PhysicsWorld::Escape` at each. The corrected
 * place is where the next frame's walk starts.
 */
#include "engine/physics/character_body.h"

#include <algorithm>

#include "engine/physics/bullet/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

constexpr int kMostStrides = 32;
constexpr int kPushesPerStride = 3;  // Enough for a corner of two walls and the floor.

}  // namespace

void CharacterBody::Describe(Type<CharacterBody>& type) {
  type.Field("teleportDistance", &CharacterBody::teleportDistance, kVisibleToLua)
      .Property("lastMovementDirection", &CharacterBody::lastMovementDirection);
}

void CharacterBody::OnCreate() {
  m_collider = GetComponent<Collider>();
  if (!m_collider) {
    const Ref<CapsuleCollider> capsule = GetGameObject().AddComponent<CapsuleCollider>();
    capsule->center.y = capsule->height / 2;
    m_collider = capsule;
  }
  // `Escape` passes over colliders with the same body as the figure's. With no body at all, that
  // would be the scenery too, as both sides are null.
  if (!GetComponent<Rigidbody>()) {
    GetGameObject().AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
  }
}

void CharacterBody::LateUpdate() {
  const Vector3 goal = GetTransform().Position();
  if (m_placed && goal != m_position && Distance(goal, m_position) <= teleportDistance) {
    // A move straight up or down has no level part, so the old direction stays.
    const Vector3 heading = Normalized(OnGround((goal - m_position).XZ()));
    if (heading != Vector3{}) lastMovementDirection = heading;
    if (m_collider && m_collider->IsActiveAndEnabled()) WalkTo(goal);
  }
  m_position = GetTransform().Position();
  m_placed = true;
}

void CharacterBody::WalkTo(Vector3 goal) {
  // A stride of half the radius cannot carry the centre through a wall, however thin.
  const float longestStride = m_collider->ScaledShape().halfSize.x / 2;
  const int strides = std::clamp(Mathf::CeilToInt(Distance(goal, m_position) / longestStride), 1, kMostStrides);
  const Vector3 stride = (goal - m_position) / static_cast<float>(strides);

  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  Vector3 heldBack;
  for (int left = strides - 1; left >= 0; --left) {
    // The proxy already stands at the goal, so offsets count back from there. A walk from x = 0 to
    // 1 in 4 strides tries -0.75, -0.5, -0.25 and 0, each with the push gathered so far.
    const Vector3 wanted = goal - stride * static_cast<float>(left);
    for (int push = 0; push < kPushesPerStride; ++push) {
      const Vector3 escape = world.Escape(m_collider->Proxy(), wanted + heldBack - goal);
      if (escape == Vector3{}) break;
      heldBack += escape;
    }
  }
  if (heldBack != Vector3{}) GetTransform().SetPosition(goal + heldBack);
}

}  // namespace Engine
