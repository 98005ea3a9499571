#include "engine/rigs/camera_rig.h"

#include <vector>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

struct EnabledRigs : std::vector<CameraRig*> {};

}  // namespace

void LensSettings::Describe(Type<LensSettings>& type) {
  type.Field("fieldOfView", &LensSettings::fieldOfView, kVisibleToLua)
      .Field("nearClipPlane", &LensSettings::nearClipPlane, kVisibleToLua);
}

void LensSettings::ApplyTo(Camera& camera) const {
  camera.fieldOfView = fieldOfView;
  camera.nearClipPlane = nearClipPlane;
}

void CameraRig::Describe(Type<CameraRig>& type) {
  type.Field("follow", &CameraRig::follow, kVisibleToLua)
      .Field("lookAt", &CameraRig::lookAt, kVisibleToLua)
      .Field("lookAtOffset", &CameraRig::lookAtOffset, kVisibleToLua)
      .Field("damping", &CameraRig::damping, kVisibleToLua)
      .Field("priority", &CameraRig::priority, kVisibleToLua)
      .Field("lens", &CameraRig::lens, kVisibleToLua);
}

Ref<CameraRig> CameraRig::Best() {
  CameraRig* best = nullptr;
  for (CameraRig* rig : Lasting<EnabledRigs>()) {
    if (!best || rig->priority >= best->priority) best = rig;
  }
  return best;
}

void CameraRig::OnEnable() {
  Lasting<EnabledRigs>().push_back(this);
  m_tracked = nullptr;
}

void CameraRig::OnDisable() { std::erase(Lasting<EnabledRigs>(), this); }

void CameraRig::LateUpdate() {
  Vector3 lag;
  if (follow) {
    const bool trails = follow == m_tracked && damping > 0 && IsFinite(m_trackedPoint);
    if (trails) lag = (m_trackedPoint - follow->Position()) * std::exp(-Time::Delta() / damping);
    m_tracked = follow;
    m_trackedPoint = follow->Position() + lag;
    GetTransform().SetPosition(m_trackedPoint + Offset());
  }
  // Aiming at the trailing point keeps the heading steady, and a figure that is steered by it on its course.
  if (lookAt) GetTransform().LookAt(lookAt->Position() + lookAtOffset + (lookAt == follow ? lag : Vector3{}));
  if (const Ref<Camera> camera = GetComponent<Camera>()) lens.ApplyTo(*camera);
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  type.Field("followOffset", &VirtualCamera::followOffset, kVisibleToLua);
}

void FreeLookCamera::Describe(Type<FreeLookCamera>& type) {
  type.Field("distance", &FreeLookCamera::distance, kVisibleToLua)
      .Field("yaw", &FreeLookCamera::yaw, kVisibleToLua)
      .Field("pitch", &FreeLookCamera::pitch, kVisibleToLua);
}

}  // namespace Engine
