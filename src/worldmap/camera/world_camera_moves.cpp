// The world camera under the scripts' orders: timed moves and zooms.
#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "worldmap/camera/world_camera.h"

namespace Client {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float kSlowestMove = 0.005f;  // Units a millisecond: a short move ends early rather than crawl.

// Zero, negative and NaN times all mean at once. The second test matters only if
// `INVALID_FLOAT_VALUE`, which is a variable, has been given a positive value.
bool TakesTime(float interpolateTime) {
  return interpolateTime > 0 && interpolateTime != WorldCamera::INVALID_FLOAT_VALUE;
}

/// The share of the way that a move or a zoom has come at `now`.
float Progress(double now, double startTime, double endTime, const WorldCamera::ProgressCurve& curve) {
  // Both callers finish the move once `now` reaches `endTime`, so a span of zero never gets here
  // as a divisor. From 1000 to 1400, a `now` of 1100 gives 0.25.
  const auto elapsed = static_cast<float>((now - startTime) / (endTime - startTime));
  return curve ? WorldMap::getValueFromCurve(*curve, elapsed) : WorldMap::DefaultMoveEase(elapsed);
}

}  // namespace

void WorldCamera::ViewTerrainPos(float terrainX, float terrainY, float terrainZ, float interpolateTime,
                                 Action callback) {
  ViewTerrainPosCurve(terrainX, terrainY, terrainZ, interpolateTime, std::nullopt, std::move(callback));
}

void WorldCamera::ViewTerrainPosCurve(float terrainX, float terrainY, float terrainZ, float interpolateTime,
                                      ProgressCurve curve, Action callback) {
  // A NaN in any coordinate means to stay at the present centre, brought within the bounds; the
  // callback still runs.
  const bool isPoint = !std::isnan(terrainX) && !std::isnan(terrainY) && !std::isnan(terrainZ);
  const Vector3 target = WithinBounds(isPoint ? Vector3{terrainX, terrainY, terrainZ} : viewCenter);
  ViewTerrainPos_curve = std::move(curve);
  ViewTerrainPos_callback = std::move(callback);
  StopTouchAndGlide();
  if (!TakesTime(interpolateTime) || isMovingToPos) return FinishMove(target);

  SetMovingToPos(true);
  viewTerrainStartPos = viewCenter;
  viewTerrainEndPos = target;
  const float distance = Distance(target, viewCenter);
  // A distance of 1 in 400 ms would be 0.0025 a millisecond, below the limit, so it takes 1 /
  // 0.005 = 200 ms. A distance of 10 keeps its 400 ms. With no distance the duration is 0, and the
  // next `UpdateMoveToPos` finishes the move and calls back.
  const float duration = distance / interpolateTime < kSlowestMove ? distance / kSlowestMove : interpolateTime;
  viewTerrainStartTime = std::trunc(NowMs());
  viewTerrainEndTime = viewTerrainStartTime + std::trunc(duration);
}

void WorldCamera::UpdateMoveToPos() {
  if (!isMovingToPos) return;
  const double now = NowMs();
  // The last step goes to the target itself, whatever value the curve ends on.
  if (now >= viewTerrainEndTime) return FinishMove(viewTerrainEndPos);
  const float progress = Progress(now, viewTerrainStartTime, viewTerrainEndTime, ViewTerrainPos_curve);
  SetCameraPosByViewPos(*m_Camera, LerpUnclamped(viewTerrainStartPos, viewTerrainEndPos, progress), false);
}

void WorldCamera::FinishMove(Vector3 target) {
  const Action done = std::exchange(ViewTerrainPos_callback, nullptr);  // A listener may order the next move.
  // The flag falls before anybody is told, because a move ordered while it is still set would jump
  // to its target.
  SetMovingToPos(false);
  SetCameraPosByViewPos(*m_Camera, target, false);
  done();
}

void WorldCamera::SetCameraDxf(float dxf, float interpolateTime, Action callback) {
  autoZoomScreenPos = INVALID_VECTOR2;  // That of a running zoom too.
  SetCameraDxfCurve(dxf, interpolateTime, std::nullopt, std::move(callback));
}

void WorldCamera::SetCameraDxfAtScreenPos(float dxf, float interpolateTime, Vector2 screenPos, Action callback) {
  SetCameraDxfCurveAtScreenPos(dxf, interpolateTime, screenPos, std::nullopt, std::move(callback));
}

void WorldCamera::SetCameraDxfCurveAtScreenPos(float dxf, float interpolateTime, Vector2 screenPos, ProgressCurve curve,
                                               Action callback) {
  // Tested here as well as in `SetCameraDxfCurve`, so that a dropped order cannot replace the
  // fixed point of the running zoom.
  if (isZoomingToDxf) return;
  autoZoomScreenPos = screenPos;
  SetCameraDxfCurve(dxf, interpolateTime, std::move(curve), std::move(callback));
}

void WorldCamera::SetCameraDxfCurve(float dxf, float interpolateTime, ProgressCurve curve, Action callback) {
  if (isZoomingToDxf) return;
  SetCameraDxf_curve = std::move(curve);
  SetCameraDxf_callback = std::move(callback);
  StopTouchAndGlide();
  if (!TakesTime(interpolateTime)) return FinishZoom(dxf);

  SetZoomingToDxf(true);
  zoomStartTime = std::trunc(NowMs());
  zoomEndTime = zoomStartTime + std::trunc(interpolateTime);
  zoomStartDxf = getCurrentCameraDxf();
  zoomEndDxf = dxf;
}

void WorldCamera::UpdateZoomToDxf() {
  const double now = NowMs();
  if (now >= zoomEndTime) return FinishZoom(static_cast<float>(zoomEndDxf));
  const double dxf =
      zoomStartDxf + (zoomEndDxf - zoomStartDxf) * Progress(now, zoomStartTime, zoomEndTime, SetCameraDxf_curve);
  if (ZoomAbout(autoZoomScreenPos, static_cast<float>(dxf))) TellHub();
}

void WorldCamera::FinishZoom(float dxf) {
  const Action done = std::exchange(SetCameraDxf_callback, nullptr);  // A listener may order the next zoom.
  SetZoomingToDxf(false);
  // The fixed point is used up here, so a later `SetCameraDxfCurve` without one zooms about the
  // view centre.
  if (!ZoomAbout(std::exchange(autoZoomScreenPos, INVALID_VECTOR2), dxf)) return;
  TellHub();
  done();
}

bool WorldCamera::ZoomAbout(Vector2 screenPos, float dxf) {
  Engine::Camera& camera = *m_Camera;
  // Taken first: a new field of view alone already moves the ground under the point.
  const auto before = Approximately(screenPos, INVALID_VECTOR2) ? std::nullopt : GroundUnder(camera, screenPos);
  if (!SetLens(camera, dxf)) return false;
  SetCameraPosByViewPos(camera, viewCenter, false);

  if (const auto after = before ? GroundUnder(camera, screenPos) : std::nullopt) {
    // If the pixel showed (10, 20) before and (12, 23) now, the centre moves by (-2, -3), which
    // brings (10, 20) back under it. When the pixel misses the ground before or after, the zoom
    // stays about the view centre.
    SetCameraPosByViewPos(camera, viewCenter - Engine::OnGround((*after - *before).XZ()), false);
  }
  return true;
}

void WorldCamera::SetMovingToPos(bool moving) {
  isMovingToPos = moving;
  CheckStopTouchWhenAutoMoving();
}

void WorldCamera::SetZoomingToDxf(bool zooming) {
  isZoomingToDxf = zooming;
  CheckStopTouchWhenAutoMoving();
}

void WorldCamera::CheckStopTouchWhenAutoMoving() {
  if (!stopUITouchWhenAutoMoving || !eventSystemObj) return;
  if (const auto events = eventSystemObj->GetComponent<Engine::EventSystem>()) {
    // Asks about both kinds of order, so a move that ends while a zoom still runs does not switch
    // the input back on.
    events->SetEnabled(AllowTouchWhenMovingOrZooming || !IsAutoMoving());
  }
}

}  // namespace Client
