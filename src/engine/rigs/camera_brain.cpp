/*
 * Puts the best rig's shot on the camera, mixed with a stored starting shot while a blend runs.
 * Each result is kept as the start of a later blend.
 */
#include "engine/rigs/camera_brain.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace Engine {

void CameraBlend::Describe(Type<CameraBlend>& type) {
  type.Field("duration", &CameraBlend::duration, kVisibleToLua)
      .Field("timeInBlend", &CameraBlend::timeInBlend, kVisibleToLua)
      .Property("weight", &CameraBlend::Weight);
}

float CameraBlend::Weight() const { return Eased(Ease::InOutSine, timeInBlend / duration); }

void CameraBrain::Describe(Type<CameraBrain>& type) {
  type.Field("blendTime", &CameraBrain::blendTime, kVisibleToLua)
      .Property("activeRig", &CameraBrain::ActiveRig)
      .Property("activeBlend", &CameraBrain::ActiveBlend)
      .Property("isBlending", [](const CameraBrain& brain) { return brain.m_blend.has_value(); });
}

void CameraBrain::LateUpdate() {
  const Ref<CameraRig> rig = CameraRig::Best();
  if (!rig) return;
  // The first rig has no earlier shot and so cuts; a change in mid-blend starts from the mixed
  // shot, without a jump.
  if (rig != m_rig && m_lastShot) {
    m_blendStart = *m_lastShot;
    m_blend = CameraBlend{blendTime};
  }
  m_rig = rig;
  if (m_blend) {
    m_blend->timeInBlend += Time::Delta();
    // With a duration of 0 this ends the blend at once, before `Weight` could divide by it.
    if (!(m_blend->timeInBlend < m_blend->duration)) m_blend.reset();
  }

  Shot shot{rig->GetTransform().Position(), rig->GetTransform().Rotation(), rig->lens};
  if (m_blend) {
    const float weight = m_blend->Weight();
    shot.position = Lerp(m_blendStart.position, shot.position, weight);
    shot.rotation = Slerp(m_blendStart.rotation, shot.rotation, weight);
    // The rest of the lens is the new rig's from the blend's first frame.
    shot.lens.fieldOfView = Mathf::Lerp(m_blendStart.lens.fieldOfView, shot.lens.fieldOfView, weight);
  }
  m_lastShot = shot;
  GetTransform().SetPosition(shot.position);
  GetTransform().SetRotation(shot.rotation);
  shot.lens.ApplyTo(Require(GetComponent<Camera>(), "the brain's camera"));
}

}  // namespace Engine
