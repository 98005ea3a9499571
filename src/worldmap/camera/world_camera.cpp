/*
 * Steers the camera over the world map or the inner city, from touches and scripted moves. Its
 * state is a viewed point on the ground, a distance and a field of view; the zoom value `dxf` is
 * the product of the last two. `SetLens` changes the lens values and `PutCameraOver` then moves
 * the camera to fit, so a zoom needs both, in that order. `Update` handles input first, then zoom,
 * glide and scripted moves, and last decides whether the view has come to rest. Changes of view
 * are reported to a callback and to Lua.
 */
#include "worldmap/camera/world_camera.h"

#include <algorithm>

#include "engine/lua/lua_env.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/toolkit/stage.h"
#include "framework/host/globals.h"
#include "framework/input/input_manager.h"
#include "framework/utils/core_utils.h"
#include "worldmap/lod/level_detail_manager.h"

namespace Client {
namespace {

using Engine::Camera;
using Engine::Ray;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
namespace Mathf = Engine::Mathf;

constexpr int kFramesUntilStopped = 3;
constexpr double kSecondsUntilIdle = 0.5;
constexpr float kLookAheadShare = 0.2f;
constexpr float kLeastLookAheadMove = 0.001f;

/// Distances of the inner city's camera.
struct CityPreset {
  float far;
  float near;
  float start;
};
constexpr CityPreset kUnlockedCity{120, 60, 80};
constexpr CityPreset kLockedCity{70, 50, 55};
constexpr float kCityFov = 8;

void OverlayStageCamera(Camera& base) {
  const Ref<Camera> stage = Engine::Toolkit::Stage::GetCamera();
  stage->renderType = Engine::CameraRenderType::Overlay;
  // The stack is searched first, so that a repeated call does not add the stage camera twice.
  if (std::ranges::count(base.cameraStack, stage) == 0) base.cameraStack.push_back(stage);
}

}  // namespace

void WorldCamera::Init() {
  m_Camera = GetComponent<Camera>();
  if (!m_Camera) return;
  m_Camera->depthTexture = true;
  OverlayStageCamera(*m_Camera);
  ListenToInput();
  if (!eventSystemObj) eventSystemObj = Engine::GameObject::Find("EventSystem");
  // The steps are filled in before `InitParam`, which looks for the limits among them.
  isInWorldMap ? AppendWorldMapSteps() : AppendInnerCitySteps();
  InitParam();
}

void WorldCamera::OnDestroy() {
  SceneSingleton::OnDestroy();
  // A duplicate removes itself before `Init`, and must leave the stage camera to the one that stays.
  if (m_Camera.InstanceId() == 0) return;

  StopListeningToInput();
  // Undoes `OverlayStageCamera`: an overlay camera is drawn only through a base camera's stack.
  if (const Ref<Camera> stage = Engine::Toolkit::Stage::FindCamera())
    stage->renderType = Engine::CameraRenderType::Base;
  // An event system that outlives the scene would stay switched off.
  if (IsAutoMoving()) {
    isMovingToPos = false;
    SetZoomingToDxf(false);
  }
}

void WorldCamera::ResetCamera(std::shared_ptr<std::vector<Step>> cameras) {
  Engine::Require(cameras, "the list of zoom steps");
  // A list passed in again must not be cleared, or its steps would be lost. A replaced list is
  // emptied for everyone who shares it.
  if (cameraInfoList && cameraInfoList != cameras) cameraInfoList->clear();
  cameraInfoList = std::move(cameras);
  InitParam();
}

void WorldCamera::InitParam() {
  StopTouchAndGlide();
  m_moveReboundSpeedX = m_moveReboundSpeedY = ZOOM_REBOUND_SPEED = 0;
  SetZoomCentre(0, 0);
  viewTerrainStartTime = viewTerrainEndTime = zoomStartTime = zoomEndTime = 0;
  ViewTerrainPos_callback = SetCameraDxf_callback = nullptr;
  autoZoomScreenPos = INVALID_VECTOR2;
  isMovingToPos = isZoomingToDxf = false;
  canClick = canDrag = canZoom = true;
  moveFlag = 0;
  moveStopTimeStamp = lastUpdateTimeStamp = 0;
  followObjId.reset();

  // The transform is the source here: the position is read from it, and the viewed point and
  // distance follow from where the camera looks.
  cameraPos = m_Camera->GetTransform().Position();
  InitViewCenter(nullptr);
  FindLimitSteps();
  CheckStopTouchWhenAutoMoving();
}

void WorldCamera::ListenToInput() {
  // Removes earlier handlers first, so that a second call does not leave each touch handled twice.
  StopListeningToInput();
  const auto input = Tolvane::CoreUtils::inputManager();
  input->AddTouchZoomEvent({this, &WorldCamera::OnTouchZoomedBegin}, {this, &WorldCamera::OnTouchZoomed});
  input->AddTouch2DEvent({this, &WorldCamera::OnTouchBegan}, {this, &WorldCamera::OnTouchMoved},
                         {this, &WorldCamera::OnTouchEnded}, nullptr);
  m_input = input;
}

void WorldCamera::StopListeningToInput() {
  // The input manager is not kept alive from here; when it has gone first, there is nothing to
  // remove.
  const auto input = m_input.lock();
  if (!input) return;
  input->RemoveTouchZoomEvent({this, &WorldCamera::OnTouchZoomedBegin}, {this, &WorldCamera::OnTouchZoomed});
  input->RemoveTouch2DEvent({this, &WorldCamera::OnTouchBegan}, {this, &WorldCamera::OnTouchMoved},
                            {this, &WorldCamera::OnTouchEnded}, nullptr);
}

void WorldCamera::Update() {
  // While this is unset nothing below runs, the input manager's update included.
  if (!cameraInfo_min) return;
  Tolvane::CoreUtils::inputManager()->Update();
  // A touch handler called by the update above may have destroyed this camera.
  if (IsDestroyed()) return;

  Camera& camera = *m_Camera;
  // Whole milliseconds: a frame of 16.7 ms counts as 16.
  const float dt = std::trunc(Engine::Time::Delta() * 1000);
  dragHistory.Prune(std::trunc(NowMs()));
  UpdateZooming(camera, UpdateInertial(camera, dt), dt);
  UpdateMoveToPos();
  if (!IsDestroyed()) UpdateStopAndIdle();  // A move's callback may have left the scene.
}

float WorldCamera::getCurrentCameraDxf() const {
  if (m_Camera) return cameraView_dist * m_Camera->fieldOfView;
  // Without a camera of its own, the main camera's height stands in for the distance: a field of
  // view of 8 at height 80 gives 640.
  const Camera& main = Engine::Require(Camera::Main(), "the main camera");
  return main.fieldOfView * main.GetTransform().Position().y;
}

float WorldCamera::getCurrentCameraFov() const { return m_Camera ? m_Camera->fieldOfView : 0; }
float WorldCamera::getCurrentCameraDist() const { return m_Camera ? cameraView_dist : 0; }

Vector3 WorldCamera::GetTouchTerrainPos(const Camera& camera, float x, float y) const {
  // Callers must test for `INVALID_VECTOR3`, which means that the ray does not meet the ground.
  return GroundUnder(camera, {x, y}).value_or(INVALID_VECTOR3);
}

bool WorldCamera::IsTouchOnMeshCollider(float x, float y) const {
  return Engine::Physics::Raycast(m_Camera->ScreenPointToRay({x, y})).has_value();
}

bool WorldCamera::CheckCanDragout(float x, float y) const {
  return worldMinX <= x && x <= worldMaxX && worldMinY <= y && y <= worldMaxY;
}

void WorldCamera::InitViewCenter(const Camera* camera) {
  const Engine::Transform& eye = (camera ? *camera : *m_Camera).GetTransform();
  // When the camera does not look at the ground, the former distance and centre stay.
  if (const auto centre = GroundAlong({eye.Position(), eye.Forward()})) {
    cameraView_dist = Distance(eye.Position(), *centre);
    viewCenter = *centre;
  }
}

void WorldCamera::SetCameraPosByViewPos(Camera& camera, Vector3 pos, bool isPredict) {
  if (!IsFinite(pos)) pos = viewCenter;
  // Taken before `PutCameraOver`, which overwrites `viewCenter`.
  const Vector3 movement = pos - viewCenter;
  PutCameraOver(camera, pos);

  // During a scripted move its destination is reported, not the point being passed.
  Vector2 reported = (isMovingToPos ? viewTerrainEndPos : viewCenter).XZ();
  if (!isMovingToPos && isPredict && Magnitude(movement) > kLeastLookAheadMove) {
    // Only x is shifted. With a `gridSize.x` of 10, a movement of 3 in x and 4 in z has a
    // normalized x of 0.6, and the report lies 0.2 * 10 * 0.6 = 1.2 ahead.
    reported.x += kLookAheadShare * gridSize.x * Normalized(movement).x;
  }
  NotifyViewChanged(reported);
  UpdateChangeMinCameraDxf();
  moveFlag = kFramesUntilStopped;
}

void WorldCamera::UpdateChangeMinCameraDxf() {
  const bool mustRise =
      m_addDxfforAdditionHeight_delta > 0 && getcamraInfo_min_dxf() > getCurrentCameraDxf() && ZoomCentreIsOnGround();
  // On failure the pending height is kept, so a later call tries again. It is cleared below once
  // the rise is done or not needed.
  if (mustRise && !SetLens(*m_Camera, std::max(getcamraInfo_limit_min_dxf(), getcamraInfo_min_dxf()))) return;

  m_addDxfforAdditionHeight_delta = 0;
  if (mustRise) {
    // `SetLens` changed the distance only, so the camera is moved to match, over the same point.
    PutCameraOver(*m_Camera, viewCenter);
    TellHub();
  }
}

void WorldCamera::SetCameraState(bool unlocked, bool play) {
  const CityPreset& preset = unlocked ? kUnlockedCity : kLockedCity;
  SetCameraParam(play, preset.far, kCityFov, preset.near, kCityFov, preset.start);
}

void WorldCamera::SetCameraParam(bool playAnim, float limitMaxDist, float limitMaxFov, float limitMinDist,
                                 float limitMinFov, float currentDist) {
  SetLimits(limitMaxDist, limitMaxFov, limitMinDist, limitMinFov);
  // The zoom value is distance times field of view: an unlocked city starts at 8 * 80 = 640,
  // between 480 at its nearest and 960 at its farthest.
  SetCameraDxf(kCityFov * currentDist, playAnim ? 1 : 0, nullptr);
}

void WorldCamera::InitLuaFunction() {
  const auto world =
      Engine::Require(Framework::Globals::GetLuaEnv(), "the Lua environment").Global().Get<Engine::LuaTable>("world");
  // A missing `world` becomes an empty table, so either gap ends in the same error below.
  const auto worldMgr = world ? world.Get<Engine::LuaTable>("worldMgr") : Engine::LuaTable();
  if (!worldMgr) Engine::ThrowMissing("the Lua table world.worldMgr");
  luaOnViewChanged = worldMgr.Get<decltype(luaOnViewChanged)>("OnViewChanged");
  luaOnCameraTouch = worldMgr.Get<decltype(luaOnCameraTouch)>("OnCameraTouchHandler");
}

void WorldCamera::ClearLuaFunction() {
  luaOnViewChanged = nullptr;
  luaOnCameraTouch = nullptr;
}

double WorldCamera::NowMs() { return Engine::Time::Real() * 1000; }

bool WorldCamera::IsMissing(Vector3 point) { return point == Vector3::One() * INVALID_FLOAT_VALUE; }

Vector3 WorldCamera::WithinBounds(Vector3 point) const {
  return {BoundsX().Clamp(point.x), point.y, BoundsZ().Clamp(point.z)};
}

std::optional<Vector3> WorldCamera::GroundAlong(const Ray& ray) const {
  const std::optional<float> enter = WorldMgr_terrainPlane.Raycast(ray);
  return enter ? std::optional(CalcRayEnterPos(ray, *enter)) : std::nullopt;
}

std::optional<Vector3> WorldCamera::GroundUnder(const Camera& camera, Vector2 pixel) const {
  // From the eye, since the near plane may reach below the ground.
  return GroundAlong({camera.GetTransform().Position(), camera.ScreenPointToRay(pixel).direction});
}

std::optional<Vector3> WorldCamera::GroundUnder(int x, int y) const {
  return m_Camera ? GroundUnder(*m_Camera, Pixel(x, y)) : std::nullopt;
}

void WorldCamera::SetZoomCentre(int x, int y) {
  zoomCenterX = x;
  zoomCenterY = y;
}

bool WorldCamera::ZoomCentreIsOnGround() const { return GroundUnder(zoomCenterX, zoomCenterY).has_value(); }

// On failure neither the distance nor the field of view changes. The position is left to the
// caller, through `PutCameraOver`.
bool WorldCamera::SetLens(Camera& camera, float dxf) {
  float dist = 0;
  float fov = 0;
  if (!GetDistFovByDxf(dxf, &dist, &fov)) return false;
  cameraView_dist = dist;
  camera.fieldOfView = fov;
  return true;
}

void WorldCamera::PutCameraOver(Camera& camera, Vector3 centre) {
  viewCenter = centre;
  // Steps back from the centre along the line of sight: with a forward of (0, -0.6, 0.8) and a
  // distance of 100, a centre at the origin puts the camera at (0, 60, -80).
  cameraPos = centre - camera.GetTransform().Forward() * cameraView_dist;
  camera.GetTransform().SetPosition(cameraPos);
}

void WorldCamera::TellHub() const { WorldMap::LodManager().UpdateLodDistance(*m_Camera, cameraView_dist); }

void WorldCamera::NotifyViewChanged(Vector2 point) const {
  const float dxf = getCurrentCameraDxf();
  ViewChange_callback(point.x, point.y, dxf);
  luaOnViewChanged(point.x, point.y, dxf, point.x, point.y);
}

void WorldCamera::UpdateStopAndIdle() {
  const double now = Engine::Time::Real();
  const auto second = Mathf::ToInt<int64_t>(now);
  if (moveFlag > 0) {
    // Each placement of the camera sets the count to 3 again, so the stop is stamped only after
    // frames without one. Until then every frame reports the view to the callback, but not to Lua.
    if (--moveFlag == 0) moveStopTimeStamp = second;
    ViewChange_callback(viewCenter.x, viewCenter.z, getCurrentCameraDxf());
  } else if (!isTouching && !isDragging && !isMovingToPos && lastUpdateTimeStamp <= moveStopTimeStamp &&
             now - static_cast<double>(moveStopTimeStamp) >= kSecondsUntilIdle) {
    // The stamps are whole seconds, so this repeats in every frame until that second is over.
    NotifyViewChanged(viewCenter.XZ());
    // A rise that could not be made earlier gets another try here, with the view at rest.
    UpdateChangeMinCameraDxf();
  }
  // Written last, so that the test above sees the previous frame's second. With a stop stamped 12,
  // the idle branch runs from 12.5 on and last in the frame that first writes 13.
  lastUpdateTimeStamp = second;
}

}  // namespace Client
