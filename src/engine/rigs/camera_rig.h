// Rigs: objects that pose themselves about a target. A rig on a camera's object moves that camera; with several rigs,
// a `CameraBrain` on the camera chooses between them.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class Camera;

struct LensSettings {
  static void Describe(Type<LensSettings>& type);

  void ApplyTo(Camera& camera) const;

  float fieldOfView = 40;
  float nearClipPlane = 0.3f;
};

class CameraRig : public Behaviour {
 public:
  static void Describe(Type<CameraRig>& type);

  /// After the figures that it follows, and before the brain.
  static constexpr int kStepOrder = 100;

  /// The enabled rig of the highest priority, and among those the one enabled last; or none.
  static Ref<CameraRig> Best();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vector3 lookAtOffset;
  /// Seconds in which it makes up about two thirds of the way to its target; 0 is rigid.
  float damping = 0;
  int priority = 10;
  LensSettings lens;

 protected:
  /// From the followed point to the rig.
  virtual Vector3 Offset() const = 0;

 private:
  Ref<Transform> m_tracked;  // The target that the next field trails; a new one is jumped to.
  Vector3 m_trackedPoint;
};

/// Keeps a fixed offset along the world's axes. With no target it stays where it is put.
class VirtualCamera : public CameraRig {
 public:
  static void Describe(Type<VirtualCamera>& type);

  Vector3 followOffset{0, 0, -10};

 protected:
  Vector3 Offset() const override { return followOffset; }
};

/// Orbits its target.
class FreeLookCamera : public CameraRig {
 public:
  static void Describe(Type<FreeLookCamera>& type);

  float distance = 8;
  /// The direction in which it looks, in degrees.
  float yaw = 0;
  float pitch = 25;

 protected:
  Vector3 Offset() const override { return Quaternion::Euler(pitch, yaw, 0) * Vector3::Forward() * -distance; }
};

}  // namespace Engine
