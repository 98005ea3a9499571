/*
 * Keeps the list of enabled cameras and turns each camera's transform and lens settings into
 * matrices, a frustum and point conversions. The conversions meet in viewport space: screen points
 * are scaled to or from it by the pixel size, and world points go through the half size of the
 * view at their depth. Nothing is cached, so a changed field or transform shows in the next call.
 * Drawing itself is handed to Graphics.
 */
#include "engine/render/camera.h"

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// One list shared by all cameras through `Lasting`. It holds plain pointers and owns nothing, so a
// camera must leave it by OnDisable before it is destroyed.
struct EnabledCameras {
  std::vector<Camera*> cameras;
};

}  // namespace

// With several tagged cameras, the one enabled earliest wins. If A and then B are enabled,
// disabling and enabling A again moves it behind B, and B becomes the main camera.
Ref<Camera> Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->GetGameObject().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

// This is the live list and not a copy: enabling or disabling a camera while looping over it
// invalidates the loop's iterators.
const std::vector<Camera*>& Camera::All() { return Lasting<EnabledCameras>().cameras; }

void Camera::OnEnable() { Lasting<EnabledCameras>().cameras.push_back(this); }

// Erasing by value keeps the order of the other cameras, on which Main depends, and does nothing
// if the pointer is absent.
void Camera::OnDisable() { std::erase(Lasting<EnabledCameras>().cameras, this); }

Vector2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

// Width over height, so 1920 by 1080 gives about 1.78. The target needs a height above zero.
float Camera::Aspect() const {
  const Vector2 size = PixelSize();
  return size.x / size.y;
}

// In perspective the half height grows with the distance: 60 degrees at distance 10 gives 10 *
// tan(30°), about 5.77. An orthographic view ignores the distance. A negative distance in
// perspective gives negative halves.
Vector2 Camera::HalfSizeAt(float distance) const {
  const float half = orthographic ? orthographicSize : distance * std::tan(fieldOfView * Mathf::kDeg2Rad / 2);
  return {half * Aspect(), half};
}

Matrix4 Camera::WorldToCameraMatrix() const { return GetView().worldToView; }

// The orthographic box is symmetric about the view axis, and its half size is the same at any
// distance, so the 0 passed here has no effect.
Matrix4 Camera::ProjectionMatrix() const {
  if (!orthographic) return Matrix4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
  const Vector2 half = HalfSizeAt(0);
  return Matrix4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

// ProjectionMatrix must not call this in turn, or the two would recurse without end.
View Camera::GetView() const {
  return View::At(GetTransform().Position(), GetTransform().Rotation(), ProjectionMatrix());
}

// The planes come out in world space, because the product takes a world point through the view and
// then the projection. The far plane is then replaced by one built from the position, with its
// normal pointing back at the camera like the inward side of the others.
Frustum Camera::GetFrustum() const {
  const View view = GetView();
  Frustum frustum = Frustum::Of(view.projection * view.worldToView);
  // The matrix holds the far plane as a small difference of large numbers.
  frustum.planes[Frustum::kFar] = Plane::Through(view.position + view.forward * farClipPlane, -view.forward);
  return frustum;
}

// Divides the camera-space offset by the half size at its depth, which maps -1..1 to 0..1: a point
// on the axis gives 0.5, one on the top edge gives y = 1. Behind a perspective camera the halves
// are negative and x and y come out mirrored, so callers must look at the sign of z.
Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
  const Vector2 half = HalfSizeAt(local.z);
  // A point level with a perspective camera has depth 0 and so no extent to divide by; it gets 0,
  // 0 instead of infinities.
  if (half.y == 0) return {0, 0, local.z};
  return {(local.x / half.x + 1) / 2, (local.y / half.y + 1) / 2, local.z};
}

// The inverse of the mapping in WorldToViewportPoint: x = 0.75 becomes 0.75 * 2 - 1 = 0.5, half of
// the way from the centre to the right edge at depth z, before the camera's rotation is applied.
Vector3 Camera::OffsetOf(Vector3 viewport_point) const {
  const Vector2 across = Scale(viewport_point.XY() * 2 - Vector2::One(), HalfSizeAt(viewport_point.z));
  return GetTransform().TransformDirection({across.x, across.y, viewport_point.z});
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const { return GetTransform().Position() + OffsetOf(point); }

Vector3 Camera::WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

// On a target 1920 pixels wide, x = 480 gives 0.25. The depth passes through unscaled, so it
// survives the trip between world and screen.
Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Vector2 size = PixelSize();
  return {point.x / size.x, point.y / size.y, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Vector2 size = PixelSize();
  return {point.x * size.x, point.y * size.y, point.z};
}

// Orthographic rays are parallel and share the camera's forward direction. Perspective rays fan
// out, and their direction is taken at depth 1 and not at the near plane, so it still has a length
// when nearClipPlane is 0.
Ray Camera::ViewportPointToRay(Vector2 point) const {
  return {ViewportToWorldPoint({point.x, point.y, nearClipPlane}),
          orthographic ? GetTransform().Forward() : OffsetOf({point.x, point.y, 1})};
}

// The 0 is only a placeholder for the depth, which XY() drops again.
Ray Camera::ScreenPointToRay(Vector2 point) const {
  return ViewportPointToRay(ScreenToViewportPoint({point.x, point.y, 0}).XY());
}

void Camera::Render() const { Graphics::RenderCamera(*this); }

// The ray methods are registered a second time for Vector3 arguments, whose z is ignored, so a
// script can pass a screen point with a depth straight in.
void Camera::Describe(Type<Camera>& type) {
  type.Summary("Draws what its object looks at along +z, by the layers of `cullingMask`.")
      .Field("fieldOfView", &Camera::fieldOfView, kVisibleToLua)
      .Doc("The vertical angle of view in degrees, unless `orthographic`.")
      .Field("orthographic", &Camera::orthographic, kVisibleToLua)
      .Field("orthographicSize", &Camera::orthographicSize, kVisibleToLua)
      .Doc("Half the height of the view in world units, when `orthographic`.")
      .Field("nearClipPlane", &Camera::nearClipPlane, kVisibleToLua)
      .Field("farClipPlane", &Camera::farClipPlane, kVisibleToLua)
      .Field("depth", &Camera::depth, kVisibleToLua)
      .Doc("Cameras draw by rising depth, so the highest draws last, over the others.")
      .Field("cullingMask", &Camera::cullingMask, kVisibleToLua)
      .Doc("A bit for each layer that it draws; `LayerMask.GetMask(name)` gives one layer's.")
      .Field("clearFlags", &Camera::clearFlags, kVisibleToLua)
      .Field("backgroundColor", &Camera::backgroundColor, kVisibleToLua)
      .Doc("What it clears to, when `clearFlags` is SolidColor.")
      .Field("targetTexture", &Camera::targetTexture, kVisibleToLua)
      .Field("renderType", &Camera::renderType, kVisibleToLua)
      .Field("cameraStack", &Camera::cameraStack, kVisibleToLua)
      .Field("renderPostProcessing", &Camera::renderPostProcessing, kVisibleToLua)
      .Field("depthTexture", &Camera::depthTexture, kVisibleToLua)
      .StaticProperty("main", &Camera::Main)
      .Doc("The first enabled camera whose object is tagged \"MainCamera\"; nil when there is none.")
      .Property("aspect", &Camera::Aspect)
      .Property("pixelWidth", [](const Camera& self) { return Mathf::ToInt(self.PixelSize().x); })
      .Property("pixelHeight", [](const Camera& self) { return Mathf::ToInt(self.PixelSize().y); })
      .Property("worldToCameraMatrix", &Camera::WorldToCameraMatrix)
      .Property("projectionMatrix", &Camera::ProjectionMatrix)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Doc("A point of the world in pixels from the lower left, with its distance in front of the camera as z.",
           {"point"})
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Doc("The point of the world under a pixel, at the distance z in front of the camera.", {"point"})
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
      .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
      .Method("ViewportPointToRay", [](const Camera& self, Vector3 at) { return self.ViewportPointToRay(at.XY()); })
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
      .Doc("The ray from the near plane through a pixel, as for `Physics.Raycast`.", {"point"})
      .Method("ScreenPointToRay", [](const Camera& self, Vector3 at) { return self.ScreenPointToRay(at.XY()); })
      .Method("Render", &Camera::Render);
}

}  // namespace Engine
