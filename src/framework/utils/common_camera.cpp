// The part of `Common` that needs cameras and renderers.
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/utils/common.h"

namespace Client {

using Engine::Camera;
using Engine::Vector3;

// Null except while ScreenShot renders, unless a script sets it through the property registered
// below.
std::shared_ptr<Engine::RenderTexture> Common::rt;

// A function pointer carries no default arguments, so the zeros for `border` and `mode` are given
// again here and have to agree with the declarations.
void Common::DescribeCamera(Engine::Type<Common>& type) {
  type.StaticProperty("m_previous_lod_Distance", &m_previous_lod_Distance)
      .StaticProperty("rt", &rt)
      .Static("GetLodDistance", &GetLodDistance)
      .Static("GetCameraFov", &GetCameraFov)
      .Static("GetCameraDist", &GetCameraDist)
      .Static("GetPreviousLodDistance", &GetPreviousLodDistance)
      .Static("GetCameraCornors", &GetCameraCornors)
      .Static("WorldToViewportPoint", &WorldToViewportPoint)
      .Static("IsInViewPort", &IsInViewPort, {0})
      .Static("IsInViewPort2D", &IsInViewPort2D, {0})
      .Static("IsInViewPort2DS", [](Engine::Ref<Camera> camera, float x, float y,
                                    std::optional<std::string_view> /*name*/) { return IsInViewPort2D(camera, x, y); })
      .Static("GetScreenSize", [] { return std::pair(Engine::Screen::Width(), Engine::Screen::Height()); })
      .Static("ScreenShot", &ScreenShot, {0})
      .Static("SetRendererColor", &SetRendererColor);
}

Common::CameraValues Common::WorldCameraValues() {
  // The hook runs only when it is set and a main camera exists, so it may count on that camera.
  // Otherwise all three values are 0.
  return readWorldCamera && Camera::Main() ? readWorldCamera() : CameraValues();
}

// The plane is taken by value because GetRayPlaneIntersection wants one it may modify.
std::array<Vector3, 4> Common::GetCameraCornors(const Camera& camera, Engine::Plane plane) {
  const auto corner = [&](float x, float y) {
    const Engine::Ray ray = camera.ViewportPointToRay({x, y});
    Vector3 point;
    // On the ground plane y = 0, a ray from (0, 10, 0) along (1, 1, 0) never arrives; reversed, it
    // meets the plane at (-10, 0, 0).
    if (!GetRayPlaneIntersection(plane, ray, &point))
      GetRayPlaneIntersection(plane, {ray.origin, -ray.direction}, &point);
    return point;
  };
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

Vector3 Common::WorldToViewportPoint(const Camera& camera, Vector3 pos) { return camera.WorldToViewportPoint(pos); }

bool Common::IsInViewPort(Engine::Ref<Camera> camera, Vector3 pos, float border) {
  const Vector3 v = Engine::Require(camera ? camera : Camera::Main(), "the main camera").WorldToViewportPoint(pos);
  // With a border of 0.25, an x of 1.2 passes and 1.25 does not. `v.z` is not consulted, so a
  // caller that minds points behind the camera has to test for them itself.
  return v.x > -border && v.x < 1 + border && v.y > -border && v.y < 1 + border;
}

bool Common::IsInViewPort2D(Engine::Ref<Camera> camera, float x, float y, float border) {
  // The second coordinate of a map position is the world's z; the height is taken as 0.
  return IsInViewPort(camera, {x, 0, y}, border);
}

std::shared_ptr<Engine::Sprite> Common::ScreenShot(Camera& camera, Vector2 pos, Vector2 wh, int /*mode*/) {
  constexpr int kDepthBits = 32;
  const int width = Engine::Mathf::ToInt(wh.x);
  const int height = Engine::Mathf::ToInt(wh.y);
  const auto target = std::make_shared<Engine::RenderTexture>(width, height, kDepthBits);
  camera.targetTexture = rt = target;
  camera.Render();
  // Both shared references are dropped before the pixels are read; the local `target` keeps the
  // texture alive for ReadPixels.
  camera.targetTexture = rt = nullptr;

  const auto picture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24);
  picture->ReadPixels(*target, {pos.x, pos.y, wh.x, wh.y});
  picture->Apply();
  auto sprite = Engine::Sprite::Create(picture, Engine::Rect::FromMinMax({}, picture->Size()), {0, 0});
  // The fixed time in milliseconds, so 12.5 seconds gives "Screenshot_12500", and two shots within
  // one fixed step share a name. 32 bits would overflow after about 24 days.
  sprite->SetName(fmt::format("Screenshot_{}", Engine::Mathf::ToInt<int64_t>(Engine::Time::FixedUnscaledNow() * 1000)));
  return sprite;
}

void Common::SetRendererColor(Engine::Renderer& renderer, std::string_view propertyName, Engine::Color color) {
  renderer.GetMaterial()->SetColor(propertyName, color);
}

}  // namespace Client
