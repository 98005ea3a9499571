// The camera of the world map and the inner city: it looks down at the ground along a fixed direction, follows the
// player's fingers and the scripts' orders, and tells everybody else where it looks.
//
// world_camera.cpp places it and notifies, world_camera_touch.cpp follows fingers, and world_camera_moves.cpp runs
// scripted moves and zooms. Screen positions are pixels from the lower left, and times are milliseconds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "framework/singleton/scene_singleton.h"
#include "worldmap/camera/camera_maths.h"
#include "worldmap/camera/drag_history.h"
#include "worldmap/camera/zoom_model.h"

namespace Engine {
class Camera;
}
namespace Tolvane {
class InputManager;
}

namespace Client {

class WorldCamera : public Tolvane::SceneSingleton<WorldCamera>, public WorldMap::ZoomModel {
 public:
  static void Describe(Engine::Type<WorldCamera>& type);

  using Action = Engine::Callback<void()>;
  using ViewChangeListener = Engine::Callback<void(float x, float z, float dxf)>;
  using MapClickListener = Engine::Callback<void(float x, float z)>;
  /// Evenly spaced samples of a move's progress; with none, the built-in ease is used.
  using ProgressCurve = std::optional<std::vector<float>>;

  /// Stands for no value, and in every coordinate for no point.
  static inline float INVALID_FLOAT_VALUE = -999;
  static constexpr Engine::Vector2 INVALID_VECTOR2{-999, -999};
  static constexpr Engine::Vector3 INVALID_VECTOR3{-999, -999, -999};
  /// Chooses the built-in table of steps when a camera is created.
  static inline bool isInWorldMap = false;

  /// On an object with no camera it stays idle.
  void Init() override;
  void OnDestroy() override;
  void Update() override;
  void ResetCamera(std::shared_ptr<std::vector<Step>> cameras);

  // Where it looks.

  /// With no camera of its own: the main camera's field of view times its height.
  float getCurrentCameraDxf() const;
  float getCurrentCameraFov() const;
  float getCurrentCameraDist() const;
  Engine::Ref<Engine::Camera> GetCamera() const { return m_Camera; }
  Engine::Vector3 GetViewCenter() const { return viewCenter; }

  /// The ground point under a pixel, or `INVALID_VECTOR3`.
  Engine::Vector3 GetTouchTerrainPos(const Engine::Camera& camera, float x, float y) const;
  bool IsTouchOnMeshCollider(float x, float y) const;
  bool CheckCanDragout(float x, float y) const;

  /// Measures the view centre and the distance from the pose of `camera`, or with none, of its own.
  void InitViewCenter(const Engine::Camera* camera);
  /// With `isPredict`, the listeners hear of a point a little ahead of the movement.
  void SetCameraPosByViewPos(Engine::Camera& camera, Engine::Vector3 pos, bool isPredict);
  /// Zooms out to a minimum that has been raised since the last call.
  void UpdateChangeMinCameraDxf();

  /// The zoom limits and the starting zoom of a locked or an unlocked inner city.
  void SetCameraState(bool unlocked, bool play);
  void SetCameraParam(bool playAnim, float limitMaxDist, float limitMaxFov, float limitMinDist, float limitMinFov,
                      float currentDist);

  // Fingers.

  void OnTouchBegan(int x, int y);
  void OnTouchMoved(int x, int y);
  void OnTouchEnded(int x, int y);
  void OnTouchZoomedBegin(int centerX, int centerY);
  /// `scrollRate` is the fingers' distance at the start of the pinch over their distance now.
  void OnTouchZoomed(int centerX, int centerY, float scrollRate);

  /// Glides and springs back into the bounds. Answers the frame's move, or `INVALID_VECTOR3`.
  Engine::Vector3 UpdateInertial(Engine::Camera& camera, float dt);
  void UpdateZooming(Engine::Camera& camera, Engine::Vector3 moveDistVec, float dt);
  bool IsSlipping() const { return releaseTimeStamp > 0 || isDragging || moveFlag > 0; }
  Engine::Vector2 GetTouchMovePos() const { return touchMovePos; }

  // Scripted moves and zooms.

  /// A move during a move jumps to its target, and the earlier callback is dropped.
  void ViewTerrainPos(float terrainX, float terrainY, float terrainZ, float interpolateTime, Action callback);
  void ViewTerrainPosCurve(float terrainX, float terrainY, float terrainZ, float interpolateTime, ProgressCurve curve,
                           Action callback);
  /// A zoom during a zoom is dropped, and one to a dxf that maps to nothing never calls back.
  void SetCameraDxf(float dxf, float interpolateTime, Action callback);
  void SetCameraDxfCurve(float dxf, float interpolateTime, ProgressCurve curve, Action callback);
  /// These keep the ground under `screenPos` in place.
  void SetCameraDxfAtScreenPos(float dxf, float interpolateTime, Engine::Vector2 screenPos, Action callback);
  void SetCameraDxfCurveAtScreenPos(float dxf, float interpolateTime, Engine::Vector2 screenPos, ProgressCurve curve,
                                    Action callback);
  void UpdateMoveToPos();
  /// Also true until the camera is set up.
  bool IsMovingToPos() const { return isMovingToPos; }
  bool IsAutoMoving() const { return isMovingToPos || isZoomingToDxf; }
  void SetMovingToPos(bool moving);

  // Listeners.

  void AddViewChange(ViewChangeListener callback) { ViewChange_callback.Add(std::move(callback)); }
  void RemoveViewChange(const ViewChangeListener& callback) { ViewChange_callback.Remove(callback); }
  void ClearViewChange() { ViewChange_callback.Clear(); }
  void AddMapClickListner(MapClickListener callback) { MapClick_callback.Add(std::move(callback)); }
  void RemoveMapClickListner(const MapClickListener& callback) { MapClick_callback.Remove(callback); }
  /// Binds "OnViewChanged" and "OnCameraTouchHandler" of the Lua table `world.worldMgr`; throws when that is missing.
  void InitLuaFunction();
  void ClearLuaFunction();

  Engine::Ref<Engine::Camera> m_Camera;
  Engine::Vector3 viewCenter = INVALID_VECTOR3;

  /// The bounds of the view centre; Y is the world's z. On the world map each pinch sets them anew from the curves,
  /// which give the margin for a distance.
  double worldMinX = 0;
  double worldMaxX = 0;
  double worldMinY = 0;
  double worldMaxY = 0;
  Engine::AnimationCurve worldXCurve;
  Engine::AnimationCurve worldYCurve;

  /// A rubber band at the bounds, in place of a hard stop. Its reach is the dxf times `reboundBaseOff`.
  bool enableReboundXY = false;
  float reboundBaseOffX = 0.0044444446f;
  float reboundBaseOffY = 0.002962963f;
  float reboundTime = 150;
  float slowDragRate = 0.5f;
  float slowDragPowValue = 2;

  bool canClick = true;
  bool canDrag = true;
  bool canZoom = true;
  /// Switches the interface's input off during scripted moves and zooms, unless the second allows it anyway.
  bool stopUITouchWhenAutoMoving = true;
  bool AllowTouchWhenMovingOrZooming = false;
  /// A fifth of its x is how far ahead of a drag or a glide the reported point lies.
  Engine::Vector2 gridSize;

 private:
  enum class TouchPhase { Began = 1, Moved = 2, Ended = 3 };

  static double NowMs();
  static Engine::Vector2 Pixel(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
  static bool IsMissing(Engine::Vector3 point);
  static Engine::Vector3 CalcRayEnterPos(const Engine::Ray& ray, float enter) { return ray.GetPoint(enter); }

  static void DescribeSettings(Engine::Type<WorldCamera>& type);
  static void DescribeZoom(Engine::Type<WorldCamera>& type);
  static void DescribeTouch(Engine::Type<WorldCamera>& type);
  static void DescribeMoves(Engine::Type<WorldCamera>& type);

  void InitParam();
  void ListenToInput();
  void StopListeningToInput();

  WorldMap::Interval BoundsX() const { return {static_cast<float>(worldMinX), static_cast<float>(worldMaxX)}; }
  WorldMap::Interval BoundsZ() const { return {static_cast<float>(worldMinY), static_cast<float>(worldMaxY)}; }
  Engine::Vector3 WithinBounds(Engine::Vector3 point) const;
  std::optional<Engine::Vector3> GroundAlong(const Engine::Ray& ray) const;
  std::optional<Engine::Vector3> GroundUnder(const Engine::Camera& camera, Engine::Vector2 pixel) const;
  std::optional<Engine::Vector3> GroundUnder(int x, int y) const;
  void SetZoomCentre(int x, int y);
  bool ZoomCentreIsOnGround() const;

  /// Sets the distance and the field of view, and moves nothing. False when the dxf maps to nothing.
  bool SetLens(Engine::Camera& camera, float dxf);
  void PutCameraOver(Engine::Camera& camera, Engine::Vector3 centre);
  void TellHub() const;
  void NotifyViewChanged(Engine::Vector2 point) const;
  void NotifyTouch(TouchPhase phase, int x, int y) const { luaOnCameraTouch(static_cast<int>(phase), x, y); }
  void UpdateStopAndIdle();

  void StopTouchAndGlide();
  void StopGlide();
  void Drag(int x, int y);
  std::optional<Engine::Vector3> AgainstHardStops(Engine::Vector3 move) const;
  bool IsTap(int x, int y) const;
  void Click(int x, int y) const;
  void StartGlide();
  std::optional<Engine::Vector3> GlideMove(float dt);
  void DampOvershoot(Engine::Vector3 heading, float dt);
  std::optional<Engine::Vector2> ReboundMove(float dt);
  Engine::Vector3 AgainstRubberBand(Engine::Vector3 move) const;
  float CalcSlowDrag(float value, float viewPos, WorldMap::Interval bounds, float offset) const;
  float DampedPinch(float scrollRate) const;
  void FitBoundsToDistance();
  bool solveZoomMinSpringBack(Engine::Camera& camera, float dt);
  bool solveZoomMaxSpringBack(Engine::Camera& camera, float dt);
  bool SpringBack(Engine::Camera& camera, Band band, float direction, float dt);

  void SetZoomingToDxf(bool zooming);
  void CheckStopTouchWhenAutoMoving();
  void UpdateZoomToDxf();
  void FinishMove(Engine::Vector3 target);
  void FinishZoom(float dxf);
  bool ZoomAbout(Engine::Vector2 screenPos, float dxf);

  Engine::Plane WorldMgr_terrainPlane;
  float cameraView_dist = 0;
  Engine::Vector3 cameraPos;
  std::weak_ptr<Tolvane::InputManager> m_input;  // The one that it listens to.
  Engine::Ref<Engine::GameObject> eventSystemObj;

  bool isTouching = false;
  bool isDragging = false;
  bool isZooming = false;  // A pinch step ran in this frame.
  int touchStartX = 0;
  int touchStartY = 0;
  Engine::Vector3 touchStartTerrainPos;
  Engine::Vector2 touchMovePos = INVALID_VECTOR2;  // The ground under the last touch, if that was a tap.
  Engine::Vector3 dragDir = Engine::Vector3::One();
  WorldMap::DragHistory dragHistory;
  Engine::Vector3 releaseSpeed;  // Units a millisecond.
  double releaseTimeStamp = 0;   // 0 while it does not glide.
  float m_moveReboundSpeedX = 0;
  float m_moveReboundSpeedY = 0;
  double zoomStartDxf = 0;  // Of the pinch or the scripted zoom.
  int zoomCenterX = 0;      // The pixel of the last pinch.
  int zoomCenterY = 0;
  float ZOOM_REBOUND_SPEED = 0;  // Dxf a millisecond; 0 between spring-backs.

  bool isMovingToPos = true;
  bool isZoomingToDxf = false;
  double viewTerrainStartTime = 0;  // Real time, as are the other three.
  double viewTerrainEndTime = 0;
  ProgressCurve ViewTerrainPos_curve;
  Action ViewTerrainPos_callback;
  Engine::Vector3 viewTerrainStartPos;
  Engine::Vector3 viewTerrainEndPos;
  double zoomStartTime = 0;
  double zoomEndTime = 0;
  ProgressCurve SetCameraDxf_curve;
  Action SetCameraDxf_callback;
  double zoomEndDxf = 0;
  Engine::Vector2 autoZoomScreenPos = INVALID_VECTOR2;

  Engine::Event<void(float, float, float)> ViewChange_callback;
  Engine::Event<void(float, float)> MapClick_callback;
  Engine::Callback<void(float, float, float, float, float)> luaOnViewChanged;
  Engine::Callback<void(int, int, int)> luaOnCameraTouch;
  int moveFlag = 0;               // Frames until the camera counts as stopped.
  int64_t moveStopTimeStamp = 0;  // Whole seconds of real time, as is the next.
  int64_t lastUpdateTimeStamp = 0;

  // Held for scripts.
  float testDist = 0;  // The distance that the last pinch step set.
  double worldCenterX = 0;
  double worldCenterY = 0;
  double boundOffX = 1.6;
  double boundOffY = 1;
  int m_zoomLevel = 0;
  std::optional<std::string> followObjId;
};

}  // namespace Client
