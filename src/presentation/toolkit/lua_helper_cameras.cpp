// `LuaHelper`: camera rigs, the interface's camera, views of the world, and the player's figure.
#include "engine/physics/character_body.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/rigs/character_camera.h"
#include "engine/toolkit/container.h"
#include "engine/toolkit/stage.h"
#include "engine/tween/tween.h"
#include "presentation/toolkit/lua_helper.h"

namespace Presentation {
namespace {

using Engine::Camera;
using Engine::CameraRenderType;
using Engine::CharacterBody;
using Engine::Object;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;
using Engine::VirtualCamera;
using Engine::Toolkit::Stage;

/// Scripts name the carrier by its transform or its object.
template <class T>
T& ComponentOn(Object& carrier) {
  // Throws in two cases: the carrier has no transform, or it lacks the component, whose type name
  // then serves as the message.
  const Transform& transform = Engine::Require(TransformOf(carrier), "an object or a transform");
  return Engine::Require(transform.GetComponent<T>(), Engine::TypeOf<T>().Name());
}

Camera& MainCamera() { return Engine::Require(Camera::Main(), "the main camera"); }

// One body serves both kinds of rig. Both targets are written on each call, so a null replaces the
// earlier target instead of keeping it.
template <class Rig>
void SetRigTarget(Object& camera, Ref<Transform> lookAt, Ref<Transform> follow) {
  Rig& rig = ComponentOn<Rig>(camera);
  rig.lookAt = lookAt;
  rig.follow = follow;
}

void SetCameraParam(Object& camera, float fov, float near) { ComponentOn<VirtualCamera>(camera).lens = {fov, near}; }

void TweenCameraFov(Object& camera, float fov, float duration) {
  auto& rig = ComponentOn<VirtualCamera>(camera);
  const auto step = [](VirtualCamera& self, float value) { self.lens.fieldOfView = value; };
  // Starts from the present field of view: a rig at 40 sent to 60 opens from 40, with no jump.
  Engine::Tween::Value(rig.lens.fieldOfView, fov, duration, {&rig, step});
}

void AddCameraToStack(Camera& camera) {
  // Changes the interface's camera itself, not a copy. ResetUICameraToCameraRenderTypeBase turns
  // the type back, but does not take the camera out of this stack.
  Stage::GetCamera()->renderType = CameraRenderType::Overlay;
  camera.cameraStack.push_back(Stage::GetCamera());
}

void SetHostActorEnableController(Object& host, bool enabled) {
  using Engine::RigidbodyConstraints;
  auto& body = ComponentOn<Engine::Rigidbody>(host);
  // Cleared both ways, so that the body neither drifts on when control ends nor resumes old motion
  // when it returns.
  body.velocity = {};
  // With control, only rotation is frozen and the body can still move; without it, physics can
  // neither move nor turn it.
  body.constraints = enabled ? RigidbodyConstraints::FreezeRotation : RigidbodyConstraints::FreezeAll;
  ComponentOn<CharacterBody>(host).SetEnabled(enabled);
}

void SetHostLastDirection(Object& host, Vector3 v3) {
  // A host without a character body is skipped, where SetHostActorEnableController would throw.
  // The host must still be an object or a transform.
  if (const auto actor = TransformOf(host)->GetComponent<CharacterBody>()) actor->lastMovementDirection = v3;
}

void SetCharacterCameraController(Object& characterCamera, bool enabled) {
  ComponentOn<Engine::CharacterCamera>(characterCamera).viewAround = enabled;
}

bool Is3DPointInsideCameraView(Ref<Camera> camera, Vector3 worldPos) {
  // With no camera, the point counts as outside.
  return camera && camera->GetFrustum().Contains(worldPos);
}

/// In the interface's units, with y downward.
Engine::Vector2 WorldToViewPoint(Vector3 position) {
  const Vector3 viewport = MainCamera().WorldToViewportPoint(position);
  // On a root of 1920 by 1080, the viewport point (0.25, 0.75) gives (480, 270). The depth is
  // dropped, so it does not show whether the point lies behind the camera.
  return Engine::Scale(Engine::Vector2{viewport.x, 1 - viewport.y}, Stage::Root().Size());
}

}  // namespace

void LuaHelper::DescribeCameras(Engine::Type<LuaHelper>& type) {
  // The template is named once per rig type, which gives scripts two functions with the same
  // behaviour on different components.
  type.Static("SetFreeLookTarget", &SetRigTarget<Engine::FreeLookCamera>)
      .Static("SetVirtualCameraTarget", &SetRigTarget<VirtualCamera>)
      .Static("SetCameraParam", &SetCameraParam)
      .Static("TweenCameraFov", &TweenCameraFov)
      .Static("AddCameraToStack", &AddCameraToStack)
      .Static("ResetUICameraToCameraRenderTypeBase", [] { Stage::GetCamera()->renderType = CameraRenderType::Base; })
      .Static("SetHostActorEnableController", &SetHostActorEnableController)
      .Static("SetHostLastDirection", &SetHostLastDirection)
      .Static("SetCharacterCameraController", &SetCharacterCameraController)
      .Static("Is3DPointInsideCameraView", &Is3DPointInsideCameraView)
      .Static("ScreenToViewportPoint", [](Vector3 postion) { return MainCamera().ScreenToViewportPoint(postion); })
      .Static("WorldToViewPoint", &WorldToViewPoint);
}

}  // namespace Presentation
