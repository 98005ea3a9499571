#include "worldmap/camera_helpers/third_camera.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"

namespace WorldMap {
namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;
namespace Mathf = Engine::Mathf;
namespace Time = Engine::Time;

constexpr float kSwipeZoomShare = 0.01f;
constexpr float kZoomEaseRate = 10;
constexpr float kTurnSmoothSeconds = 0.1f;

/// One step of a critically damped spring that takes about `smoothTime`, and stops at the goal rather than pass it.
float SmoothDamp(float value, float goal, float& velocity, float smoothTime, float dt) {
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * dt);
  const float offset = value - goal;
  const float push = (velocity + stiffness * offset) * dt;
  const float next = goal + (offset + push) * decay;
  velocity = (velocity - stiffness * push) * decay;
  if ((goal > value) != (next > goal)) return next;
  velocity = 0;
  return goal;
}

}  // namespace

void ThirdCamera::Describe(Engine::Type<ThirdCamera>& type) {
  type.Field("target", &ThirdCamera::target, Engine::kVisibleToLua)
      .Field("isOpen", &ThirdCamera::isOpen, Engine::kVisibleToLua)
      .Field("horizontalAngle", &ThirdCamera::horizontalAngle)
      .Field("initialHeight", &ThirdCamera::initialHeight)
      .Field("initialAngle", &ThirdCamera::initialAngle)
      .Field("maxAngle", &ThirdCamera::maxAngle)
      .Field("minAngle", &ThirdCamera::minAngle)
      .Field("maxDistance", &ThirdCamera::maxDistance)
      .Field("minDistance", &ThirdCamera::minDistance)
      .Field("zoomSpeed", &ThirdCamera::zoomSpeed)
      .Field("swipeSpeed", &ThirdCamera::swipeSpeed)
      .Method("SwipeScreen", &ThirdCamera::SwipeScreen);
}

void ThirdCamera::Update() {
  if (!isOpen || !target) return;
  ZoomCamera();
  SwipeScreen();
}

void ThirdCamera::LateUpdate() {
  if (!isOpen || !target) return;
  FollowPlayer();
  RotateCamera();
}

void ThirdCamera::SwipeScreen() {
  if (Input::GetMouseButtonDown(0) && !Engine::EventSystem::IsPointerOverGameObject()) {
    oldMousePos = {};
    isMousePress = true;
  }
  if (Input::GetMouseButtonUp(0)) {
    mousePosOffset = {};
    isMousePress = false;
  }
  if (!isMousePress) return;

  const Vector2 newMousePos = Input::MousePosition();
  if (!Approximately(oldMousePos, Vector2{})) mousePosOffset = newMousePos - oldMousePos;
  oldMousePos = newMousePos;
}

void ThirdCamera::InitCamera() {
  tempAngle = initialAngle;
  initialDistance = DistanceAt(initialAngle);
}

void ThirdCamera::ZoomCamera() {
  if (const float scrollWheel = GetZoomValue(); scrollWheel != 0) {
    tempAngle = Mathf::Clamp(initialAngle - 2 * scrollWheel * (maxAngle - minAngle), minAngle, maxAngle);
  }
  if (tempAngle == initialAngle) return;
  initialAngle = Mathf::Lerp(initialAngle, tempAngle, Time::Delta() * kZoomEaseRate);
  initialDistance = DistanceAt(initialAngle);
}

void ThirdCamera::FollowPlayer() {
  const float pitch = initialAngle * Mathf::kDeg2Rad;
  const float heading = horizontalAngle * Mathf::kDeg2Rad;
  const Vector3 outward{std::cos(pitch) * std::cos(heading), std::sin(pitch), std::cos(pitch) * std::sin(heading)};
  GetTransform().SetPosition(target->Position() + outward * initialDistance);
  GetTransform().LookAt(target->Position() + Vector3::Up() * initialHeight);
}

void ThirdCamera::RotateCamera() {
  const float goal = horizontalAngle + mousePosOffset.x * Time::Delta() * swipeSpeed;
  horizontalAngle = SmoothDamp(horizontalAngle, goal, xVelocity, kTurnSmoothSeconds, Time::Delta());
}

float ThirdCamera::GetZoomValue() const {
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  return wheel != 0 ? wheel : mousePosOffset.y * Time::Delta() * zoomSpeed * kSwipeZoomShare;
}

float ThirdCamera::Calculate() const {
  const float range = maxDistance - minDistance;
  return (maxAngle - minAngle) / (range * range);
}

float ThirdCamera::DistanceAt(float angle) const {
  const float squared = std::max(0.0f, (angle - minAngle) / Calculate());  // In this order NaN gives 0.
  return Mathf::Clamp(minDistance + std::sqrt(squared), minDistance, maxDistance);
}

}  // namespace WorldMap
