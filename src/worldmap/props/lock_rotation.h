// What the map's pieces call on the parts of an object after they have placed and turned it.
#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace Client {

/// Keeps a sprite facing the map's camera, whatever its parent's rotation.
class LockAngle45 : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LockAngle45>& type);

  void LockAngle() { GetTransform().SetEulerAngles({45, 0, 0}); }
};

/// Tells the tree shader how far its object is turned.
class LockRotate180 : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LockRotate180>& type);

  /// `euler` is degrees about the vertical axis. Throws with no mesh renderer.
  void UpdateRotation(float euler);
  /// Back to what the material had before the first turn, for an object that comes from the pool.
  void RestoreRotation();

 private:
  std::optional<float> m_originalRadians;
};

}  // namespace Client
