// The body of a figure that game code walks about by its transform.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// After each frame's updates it retraces the way that the figure went, so that walls stop it and it slides along
/// them. A move of more than `teleportDistance` is taken as it is. Its object gets a capsule that stands on the origin
/// and an upright `Rigidbody`, unless it has them.
class CharacterBody : public Behaviour {
 public:
  static void Describe(Type<CharacterBody>& type);

  /// Before whatever follows the figure.
  static constexpr int kStepOrder = -100;

  void OnCreate() override;
  void OnEnable() override { m_placed = false; }
  void LateUpdate() override;

  float teleportDistance = 3;
  /// Level and of length 1 once it has walked.
  Vector3 lastMovementDirection;

 private:
  void WalkTo(Vector3 goal);

  Ref<Collider> m_collider;
  Vector3 m_position;  // Where the last frame left it.
  bool m_placed = false;
};

}  // namespace Engine
