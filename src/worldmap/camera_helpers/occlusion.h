// Two ways of seeing through what stands between a camera and its subject. Each casts a sphere straight ahead.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace WorldMap {

/// Whenever the camera has moved, tells the `MatPingPong` of every object in the way, and of those that no longer are.
class CameraOcclusion : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<CameraOcclusion>& type);

  void Start() override { TraceTest(); }
  void Update() override;

  void TraceTest();
  void SaveTransform();
  bool isCamMoving() const;

  float sphereRadius = 3;
  float maxDistance = 15;
  int layerMask = 0;
  float hitDistance = 0;  // Of the farthest hit.

 private:
  using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

  // Content may set these two; nothing reads them.
  int renderingLayer = 3;
  bool isOpenGizmos = false;

  Engine::Vector3 camPos;
  Engine::Quaternion camRot;
  Objects tracEdObjects;
};

/// Makes the materials of the nearest object in the way see-through, and those of the one before it solid again.
class OcclusionFade : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<OcclusionFade>& type);

  void Update() override;

  Engine::Ref<Engine::GameObject> currentHitObject;
  float sphereRadius = 4;
  float maxDistance = 30;
  int layerMask = 0;
  float hitDistance = 0;
};

}  // namespace WorldMap
