// An orbit camera: a swipe turns it about its target, and the wheel or a vertical swipe zooms.
#pragma once

#include "engine/scene/behaviour.h"

namespace WorldMap {

/// Its pitch and its distance are tied: the angle rises from `minAngle` with the square of the distance beyond
/// `minDistance`. It acts only while it is open and has a target. Angles are degrees.
class ThirdCamera : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<ThirdCamera>& type);

  void Start() override { InitCamera(); }
  void Update() override;
  void LateUpdate() override;

  void SwipeScreen();

  Engine::Ref<Engine::Transform> target;
  bool isOpen = false;
  float horizontalAngle = 270;
  float initialHeight = 2;  // Of the point that it looks at.
  float initialAngle = 40;  // The angle now.
  float maxAngle = 50;
  float minAngle = 35;
  float maxDistance = 20;
  float minDistance = 5;
  float zoomSpeed = 50;
  float swipeSpeed = 50;

 private:
  void InitCamera();
  void ZoomCamera();
  void FollowPlayer();
  void RotateCamera();
  float GetZoomValue() const;
  /// The rise of the angle for each squared unit of distance.
  float Calculate() const;
  float DistanceAt(float angle) const;

  float initialDistance = 0;  // The distance now.
  float tempAngle = 0;        // The angle that it eases toward.
  bool isMousePress = false;
  Engine::Vector2 oldMousePos;  // Zero before the first sample of a press.
  Engine::Vector2 mousePosOffset;
  float xVelocity = 0;
};

}  // namespace WorldMap
