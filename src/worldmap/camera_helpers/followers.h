// Small components that keep one thing in step with a camera.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Camera;
}

namespace Client {

/// Keeps the world camera's view centre on its object, ending any scripted move.
class MainCameraFollow : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<MainCameraFollow>& type);

  /// It turns itself on at its first frame, whatever was asked before.
  void Enable(bool enable) { m_enabled = enable; }

  void Start() override { Enable(true); }
  void LateUpdate() override;

  Engine::Vector3 Offset;

 private:
  bool m_enabled = false;
};

}  // namespace Client

namespace WorldMap {

/// Gives its camera the field of view of the one that `Target` carried when this was created.
class UpdateFov : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<UpdateFov>& type);

  void OnCreate() override;
  void Update() override;

  Engine::Ref<Engine::Transform> Target;

 private:
  Engine::Ref<Engine::Camera> TargetCamera;
  Engine::Ref<Engine::Camera> ThisCamera;
};

/// Faces the way that a camera looks: the main one, unless content names another.
class LookAtCamera : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LookAtCamera>& type);

  void Start() override;
  void Update() override;

 private:
  Engine::Vector3 lookAtOffset;  // For scripts.
  Engine::Ref<Engine::Transform> targetCamera;
};

/// Widens its camera's view once, on a screen that is narrower than the design.
class CameraAdjust : public Engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace WorldMap
