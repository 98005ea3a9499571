/*
 * Polls touches and phone keys once per frame and turns them into callbacks for the scripts.
 * Update passes a single finger to HandleTouch, which remembers where and when it went down; on
 * release TestClick compares that with the end of the touch to decide on a click. Two or more
 * fingers go to the multi-touch callback instead. The ray queries are separate from this flow but
 * share the scene camera that Update keeps current.
 */
#include "framework/input/gesture_manager.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace Tolvane {
namespace {

using Engine::Input;
using Engine::Physics;
using Engine::Vector3;

// Bounds the single-hit queries; the ones that return lists take their distance from the caller.
constexpr float kReach = 1000;

// Takes a layer index, not a mask. The `&` wraps an index that is out of range, which holds as
// long as the layer count is a power of two.
int MaskOf(int layer) { return Engine::Layers::Mask(layer & (Engine::Layers::kCount - 1)); }

// A missing camera looks the same to callers as a ray that hits nothing.
std::optional<Engine::RaycastHit> HitAt(Engine::Ref<Engine::Camera> camera, Vector3 screenPoint, int layer) {
  return camera ? Physics::Raycast(camera->ScreenPointToRay(screenPoint.XY()), kReach, MaskOf(layer)) : std::nullopt;
}

}  // namespace

void GestureManager::Describe(Engine::Type<GestureManager>& type) {
  using Self = GestureManager;
  SceneSingleton::Describe(type);
  type.Field("EnableTouch", &Self::EnableTouch, Engine::kVisibleToLua)
      .Field("sceneCam", &Self::sceneCam, Engine::kVisibleToLua)
      .Field("clickDeltaDis", &Self::clickDeltaDis, Engine::kVisibleToLua)
      .Field("clickTimeInterval", &Self::clickTimeInterval, Engine::kVisibleToLua)
      .Property("dirHitPoint", &Self::dirHitPoint)
      .Property("OnTouchDown", &Self::OnTouchDown)
      .Property("OnTouchPress", &Self::OnTouchPress)
      .Property("OnTouchUp", &Self::OnTouchUp)
      .Property("OnClick", &Self::OnClick)
      .Property("OnMulitTouch", &Self::OnMulitTouch)
      .Property("OnMouseScroll", &Self::OnMouseScroll)
      .Property("OnTouchUpdate", &Self::OnTouchUpdate)
      .Property("OnAndroidEscape", &Self::OnAndroidEscape)
      .Property("OnAndroidHome", &Self::OnAndroidHome)
      .Property("OnTouchClick", &Self::OnTouchClick)
      .Property("OnTouchDoubleClick", &Self::OnTouchDoubleClick)
      .Method("AddCallBack", &Self::AddCallBack)
      .Method("ClearCallBack", &Self::ClearCallBack)
      .Method("SetSceneCam", &Self::SetSceneCam)
      .Method("FindCamera", &Self::FindCamera)
      .Method("GetHitGameObjects", &Self::GetHitGameObjects)
      .Method("GetScreenHitGameObjects", &Self::GetScreenHitGameObjects)
      .Method("GetHitGameObject", &Self::GetHitGameObject)
      .Method("GetHitPosition", &Self::GetHitPosition)
      .Method("RaycastToDest", &Self::RaycastToDest)
      .Method("Update", &Self::Update)
      .Method("OnDestroy", &Self::OnDestroy);
}

// Replaces the four callbacks instead of adding to them, so the previous listener of each is
// dropped. The other callbacks stay as they are.
void GestureManager::AddCallBack(PointCallback down, PointCallback press, PointCallback up, PointCallback click) {
  OnTouchDown = std::move(down);
  OnTouchPress = std::move(press);
  OnTouchUp = std::move(up);
  OnClick = std::move(click);
  EnableTouch = true;
}

void GestureManager::ClearCallBack() {
  OnTouchDown = OnTouchPress = OnTouchUp = OnClick = nullptr;
  OnTouchUpdate = OnAndroidEscape = OnAndroidHome = nullptr;
  OnMulitTouch = nullptr;
  OnMouseScroll = nullptr;
  EnableTouch = false;
}

void GestureManager::FindCamera() {
  // Runs every frame while touch is on, so a camera that was destroyed or switched off is replaced
  // before the listeners cast rays. One given through SetSceneCam stays for as long as it is
  // active and enabled.
  if (!sceneCam || !sceneCam->IsActiveAndEnabled()) sceneCam = Engine::Camera::Main();
}

GestureManager::Objects GestureManager::GetHitGameObjects(Vector3 beginpos, Vector3 direction, float maxdistance,
                                                          int selectlayer) const {
  if (!sceneCam) return std::nullopt;
  Objects::value_type objects;
  for (const auto& hit : Physics::RaycastAll({beginpos, direction}, maxdistance, MaskOf(selectlayer))) {
    // One entry per collider hit, so an object with two colliders on the ray appears twice.
    objects.emplace_back(hit.collider->GetGameObject());
  }
  return objects.empty() ? Objects() : objects;
}

GestureManager::Objects GestureManager::GetScreenHitGameObjects(Vector3 touchPos, float maxdistance,
                                                                int selectlayer) const {
  if (!sceneCam) return std::nullopt;
  const Engine::Ray ray = sceneCam->ScreenPointToRay(touchPos.XY());
  return GetHitGameObjects(ray.origin, ray.direction, maxdistance, selectlayer);
}

Engine::Ref<Engine::GameObject> GestureManager::GetHitGameObject(Vector3 touchPos, int selectlayer) const {
  const auto hit = HitAt(sceneCam, touchPos, selectlayer);
  return hit ? &hit->collider->GetGameObject() : nullptr;
}

// A hit exactly at the origin also gives zero; RaycastToDest tells a hit from a miss by its
// result.
Vector3 GestureManager::GetHitPosition(Vector3 touchPos, int selectlayer) const {
  if (const auto hit = HitAt(sceneCam, touchPos, selectlayer)) return hit->point;
  Engine::Log::Warning("什么都没碰到");
  return {};
}

bool GestureManager::RaycastToDest(Vector3 origin, Vector3 directon, int selectlayer) {
  const auto hit = Physics::Raycast({origin, directon}, kReach, MaskOf(selectlayer));
  // A miss leaves the point of the last hit in place, so read it only after a true result.
  if (hit) dirHitPoint = hit->point;
  return hit.has_value();
}

void GestureManager::Update() {
  // The keys come before the EnableTouch test, so they are reported even while touch handling is
  // off.
  if (Engine::Device::Current().GetPlatform() == Engine::Platform::Android) {
    if (Input::GetKeyUp(Engine::KeyCode::Escape)) OnAndroidEscape();
    if (Input::GetKeyUp(Engine::KeyCode::Home)) OnAndroidHome();
  }
  if (!EnableTouch) return;
  // Called in each frame with touch enabled, whether or not a finger is down.
  OnTouchUpdate();
  FindCamera();
  if (Input::TouchCount() == 1) HandleTouch(Input::GetTouch(0));
  // Passes on the first two touches and ignores further ones. HandleTouch is skipped meanwhile, so
  // a first finger lifted in such a frame gives no touch-up and no click.
  if (Input::TouchCount() >= 2) OnMulitTouch(Input::GetTouch(0), Input::GetTouch(1));
}

void GestureManager::HandleTouch(const Engine::Touch& touch) {
  const Vector3 position{touch.position.x, touch.position.y, 0};
  switch (touch.phase) {
    case Engine::TouchPhase::Began:
      lastTouchDownTime = Engine::Time::UnscaledNow();
      lastTouchDownPos = position;
      return OnTouchDown(position);
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
      return OnTouchPress(position);
    case Engine::TouchPhase::Ended:
      // Listeners hear the release before the click that it may cause.
      OnTouchUp(position);
      return TestClick(position);
    case Engine::TouchPhase::Canceled:
      // A touch that the system cancels raises neither OnTouchUp nor a click.
      return;
  }
}

void GestureManager::TestClick(Vector3 position) {
  const double now = Engine::Time::UnscaledNow();
  // Subtracted as doubles and narrowed afterwards: at 100000 seconds a float moves in steps of
  // about 0.008, too coarse for short taps.
  const auto held = static_cast<float>(now - lastTouchDownTime);
  const float travelled = Distance(position, lastTouchDownPos);
  Engine::Log::Info("============TouchClick================");
  for (const float value : {static_cast<float>(lastTouchDownTime), static_cast<float>(now), held, travelled}) {
    Engine::Log::Info("{}", value);
  }
  // Both limits are exclusive. With the defaults, 0.1 seconds and 4 pixels make a click, while
  // 0.25 seconds or 10 pixels do not.
  if (held >= clickTimeInterval || travelled >= clickDeltaDis) return;

  OnClick(lastTouchDownPos);
  if (Engine::Time::Real() - lastClickTime < doubleClickTimeInterval) OnTouchDoubleClick(lastTouchDownPos);
  lastClickTime = now;
}

}  // namespace Tolvane
