#include "worldmap/camera_helpers/followers.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "presentation/view/game_view_utils.h"
#include "worldmap/camera/world_camera.h"

using Engine::Camera;
using Engine::kVisibleToLua;

namespace Client {

void MainCameraFollow::Describe(Engine::Type<MainCameraFollow>& type) {
  type.Field("Offset", &MainCameraFollow::Offset, kVisibleToLua).Method("Enable", &MainCameraFollow::Enable);
}

void MainCameraFollow::LateUpdate() {
  if (!m_enabled) return;
  const Engine::Vector3 point = GetTransform().Position() + Offset;
  WorldCamera::Instance()->ViewTerrainPos(point.x, point.y, point.z, 0, nullptr);
}

}  // namespace Client

namespace WorldMap {

void UpdateFov::Describe(Engine::Type<UpdateFov>& type) { type.Field("Target", &UpdateFov::Target, kVisibleToLua); }

void UpdateFov::OnCreate() {
  if (Target) TargetCamera = Target->GetComponent<Camera>();
  ThisCamera = GetComponent<Camera>();
}

void UpdateFov::Update() {
  if (TargetCamera && ThisCamera) ThisCamera->fieldOfView = TargetCamera->fieldOfView;
}

void LookAtCamera::Describe(Engine::Type<LookAtCamera>& type) {
  type.Field("lookAtOffset", &LookAtCamera::lookAtOffset, kVisibleToLua)
      .Field("targetCamera", &LookAtCamera::targetCamera);
}

void LookAtCamera::Start() {
  if (const auto main = Camera::Main(); main && !targetCamera) targetCamera = main->GetTransform();
}

void LookAtCamera::Update() {
  if (targetCamera) GetTransform().SetForward(targetCamera->Forward());
}

void CameraAdjust::Start() {
  Camera& camera = *GetComponent<Camera>();
  (camera.orthographic ? camera.orthographicSize : camera.fieldOfView) *= Presentation::GameViewUtils::CameraScale();
}

}  // namespace WorldMap
