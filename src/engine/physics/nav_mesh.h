// The ground on which figures may stand, and the nearest point of it.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Mesh;

/// While it is active and enabled, its mesh, placed by its object, is a part of the navigation mesh.
class NavMeshSurface : public Behaviour {
 public:
  static void Describe(Type<NavMeshSurface>& type);

  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Mesh> sharedMesh;
};

struct NavMesh {
  static void Describe(Type<NavMesh>& type);

  /// None when no point of any surface lies within `maxDistance`.
  static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);
};

}  // namespace Engine
