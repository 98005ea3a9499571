// The world camera under the player's fingers: drag, tap, glide, pinch, and the ways back into its limits.
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/input/input_manager.h"
#include "framework/utils/core_utils.h"
#include "worldmap/camera/world_camera.h"
#include "worldmap/coords/map_frames.h"

namespace Client {
namespace {

using Engine::Camera;
using Engine::Vector2;
using Engine::Vector3;
namespace Mathf = Engine::Mathf;

// Measured on each axis by itself and exclusive: 9 pixels off in both x and y is still a tap, 10
// in either is not.
constexpr float kTapPixels = 10;

// How far beyond the bounds, in x and z, a hard stop lets a drag and a glide go.
constexpr Vector2 kDragSlack{5, 3};
constexpr Vector2 kGlideSlack{10, 6};
constexpr float kLeastSlide = 0.1f;

constexpr float kLongestGlideSeconds = 2;
constexpr float kGlideDecaySeconds = 0.18f;
constexpr float kSlowestGlide = 0.001f;  // Units a millisecond.
constexpr float kLeastGlideMove = 0.001f;
constexpr float kOvershootDamping = 0.001f;  // Times the frame's milliseconds.

constexpr float kSpringBackMs = 500;
// Distance times field of view may miss the dxf that they came from by this share.
constexpr float kDxfRounding = 1e-6f;

constexpr float kFarMarginFactor = 1.7f;  // The tilted camera sees farther ahead than behind.

Engine::Ref<Engine::Button> SelectedButton() {
  const auto selected = Engine::EventSystem::CurrentSelectedGameObject();
  return selected ? selected->GetComponent<Engine::Button>() : nullptr;
}

}  // namespace

void WorldCamera::OnTouchBegan(int x, int y) {
  if (IsAutoMoving() || !m_Camera) return;
  isZooming = false;
  const auto ground = GroundUnder(x, y);
  if ((!canClick && !canDrag) || !ground) return;

  // The anchor of the whole drag: `Drag` measures each step against this ground point, not against
  // the previous step, so small errors do not add up.
  touchStartTerrainPos = *ground;
  touchStartX = x;
  touchStartY = y;
  isTouching = true;
  StopGlide();
  dragHistory.Clear();
  NotifyTouch(TouchPhase::Began, x, y);
}

void WorldCamera::OnTouchMoved(int x, int y) {
  if (!canDrag || isZooming || !isTouching) return;
  // Set by the first movement that is accepted, however short, and from then on the touch is no
  // tap. The pixel limit in `IsTap` therefore decides only for touches that never dragged, as when
  // drags are off.
  isDragging = true;
  Drag(x, y);
  NotifyTouch(TouchPhase::Moved, x, y);
}

void WorldCamera::OnTouchEnded(int x, int y) {
  NotifyTouch(TouchPhase::Ended, x, y);

  // Under a guide's arrow a tap always counts, and the touch is left open.
  if (const auto button = SelectedButton(); button && button->Name() == "BLOCK_UI_ONLY_WITH_ARROW") {
    if (IsTap(x, y)) Click(x, y);
    return;
  }
  if (!isTouching || isZooming) return;

  // Worked out before the flags are cleared, since `IsTap` reads `isDragging`, and before the
  // click, whose listeners may move the camera.
  const std::optional<Vector3> tapped = IsTap(x, y) ? GroundUnder(x, y) : std::nullopt;
  isTouching = isDragging = false;
  StartGlide();

  const auto button = SelectedButton();
  const bool takenByButton = button && button->interactable && button->Name() != "ALLOW_MAP_CLICK";
  if (tapped && canClick && !takenByButton) Click(x, y);

  // A click listener may have destroyed the camera. If it is zoomed in past the minimum, it will
  // spring back, and `SpringBack` needs a zoom centre that lies on the ground.
  if (!IsDestroyed() && getcamraInfo_min_dxf() > getCurrentCameraDxf()) SetZoomCentre(x, y);
  touchMovePos = tapped ? tapped->XZ() : INVALID_VECTOR2;
}

void WorldCamera::Drag(int x, int y) {
  const auto ground = GroundUnder(x, y);
  if (!ground) return;

  // What brings the ground that was first touched back under the finger.
  const Vector3 pull = Engine::OnGround((touchStartTerrainPos - *ground).XZ());
  const std::optional<Vector3> move = enableReboundXY ? AgainstRubberBand(pull) : AgainstHardStops(pull);
  if (!move) return;

  SetCameraPosByViewPos(*m_Camera, viewCenter + *move, true);
  dragHistory.Add(NowMs(), Magnitude(*move));
  // The rubber band weakens x and z separately, which would bend the direction, so the glide takes
  // that of the undamped pull.
  dragDir = Normalized(enableReboundXY ? pull : *move);
}

std::optional<Vector3> WorldCamera::AgainstHardStops(Vector3 move) const {
  const bool stopsX = BoundsX().Overshoot(viewCenter.x, move.x) > kDragSlack.x;
  const bool stopsZ = BoundsZ().Overshoot(viewCenter.z, move.z) > kDragSlack.y;
  // Each axis stops alone, so the camera can slide along an edge. If next to nothing is left after
  // a stop, the step is dropped, and neither the listeners nor the drag history see it.
  if (stopsX) move.x = 0;
  if (stopsZ) move.z = 0;
  if ((stopsX || stopsZ) && Magnitude(move) <= kLeastSlide) return std::nullopt;
  return move;
}

Vector3 WorldCamera::AgainstRubberBand(Vector3 move) const {
  // The band's reach grows with the zoom: by default a dxf of 900 gives 4 units in x and about
  // 2.67 in z.
  const float dxf = getCurrentCameraDxf();
  return {CalcSlowDrag(move.x, viewCenter.x, BoundsX(), dxf * reboundBaseOffX), move.y,
          CalcSlowDrag(move.z, viewCenter.z, BoundsZ(), dxf * reboundBaseOffY)};
}

float WorldCamera::CalcSlowDrag(float value, float viewPos, WorldMap::Interval bounds, float offset) const {
  return WorldMap::RubberBand{offset, slowDragRate, slowDragPowValue}.Resist(value, viewPos, bounds);
}

bool WorldCamera::IsTap(int x, int y) const {
  const Vector2 strayed = Pixel(x, y) - Pixel(touchStartX, touchStartY);
  return !isDragging && std::abs(strayed.x) < kTapPixels && std::abs(strayed.y) < kTapPixels &&
         !Tolvane::CoreUtils::inputManager()->IsTouchedUI();
}

void WorldCamera::Click(int x, int y) const {
  // A click that misses the ground is still reported, with -999 for both coordinates.
  const Vector3 ground = GroundUnder(x, y).value_or(INVALID_VECTOR3);
  MapClick_callback(ground.x, ground.z);
}

void WorldCamera::StopTouchAndGlide() {
  isTouching = isDragging = isZooming = false;
  StopGlide();
  dragHistory.Clear();
}

void WorldCamera::StartGlide() {
  const double now = NowMs();
  if (const float speed = dragHistory.Speed(now); speed > 0) {
    releaseSpeed = dragDir * speed;
    releaseTimeStamp = std::trunc(now);
  }
  dragHistory.Clear();
}

void WorldCamera::StopGlide() {
  releaseSpeed = {};
  releaseTimeStamp = 0;
}

Vector3 WorldCamera::UpdateInertial(Camera& camera, float dt) {
  if (isTouching || isMovingToPos) return INVALID_VECTOR3;

  // Kept from before the move, because the listeners told by it may order a scripted move, which
  // clears `releaseSpeed`.
  const Vector3 heading = Normalized(releaseSpeed);
  const std::optional<Vector3> glide = GlideMove(dt);
  const std::optional<Vector2> rebound = enableReboundXY ? ReboundMove(dt) : std::nullopt;
  if (!glide && !rebound) return INVALID_VECTOR3;

  // A rebound on one axis replaces the glide on both, and leaves y as it was.
  Vector3 move = glide.value_or(INVALID_VECTOR3);
  if (rebound) move = Engine::OnGround(*rebound, move.y);
  SetCameraPosByViewPos(camera, viewCenter + Engine::OnGround(move.XZ()), true);
  if (glide) DampOvershoot(heading, dt);
  return move;
}

std::optional<Vector3> WorldCamera::GlideMove(float dt) {
  if (releaseTimeStamp == 0) return std::nullopt;

  const auto seconds = static_cast<float>((NowMs() - releaseTimeStamp) / 1000);
  // Worked out from the release each time, not from the last frame. A release at 0.02 units a
  // millisecond is down to about 0.0074 after 0.18 s and falls below the slowest glide after about
  // 0.54 s.
  const float speed = Magnitude(releaseSpeed) * std::exp(-seconds / kGlideDecaySeconds);
  if (seconds < 0 || seconds >= kLongestGlideSeconds || !(speed > kSlowestGlide)) {
    releaseTimeStamp = 0;
    return std::nullopt;
  }

  const Vector3 free = Normalized(releaseSpeed) * (speed * dt);
  const Vector3 move = enableReboundXY ? AgainstRubberBand(free) : free;
  // A glide that the band has squeezed to almost nothing ends here. It answers a zero move rather
  // than none, so this frame still counts as moving and the zoom's spring-back waits for the next.
  if (move == free || Magnitude(move) >= kLeastGlideMove) return move;
  releaseTimeStamp = 0;
  return Vector3{};
}

std::optional<Vector2> WorldCamera::ReboundMove(float dt) {
  const auto x = WorldMap::CalcRebound(viewCenter.x, m_moveReboundSpeedX, BoundsX(), reboundTime, dt);
  const auto z = WorldMap::CalcRebound(viewCenter.z, m_moveReboundSpeedY, BoundsZ(), reboundTime, dt);
  m_moveReboundSpeedX = x.speed;
  m_moveReboundSpeedY = z.speed;
  if (!x.changed && !z.changed) return std::nullopt;
  // `CalcRebound` yields positions, while the caller adds a move to the centre.
  return Vector2{x.value, z.value} - viewCenter.XZ();
}

void WorldCamera::DampOvershoot(Vector3 heading, float dt) {
  const float beyondX = BoundsX().Overshoot(viewCenter.x, heading.x);
  const float beyondZ = BoundsZ().Overshoot(viewCenter.z, heading.z);
  const bool stretched = beyondX > 0 || beyondZ > 0;
  // At 16 ms a frame the factor is 0.016, which all but stops the glide. With the rubber band, an
  // overshoot on either axis brakes both; with hard stops each axis brakes alone, past its own
  // slack.
  if (enableReboundXY ? stretched : beyondX > kGlideSlack.x) releaseSpeed.x *= kOvershootDamping * dt;
  if (enableReboundXY ? stretched : beyondZ > kGlideSlack.y) releaseSpeed.z *= kOvershootDamping * dt;
}

void WorldCamera::OnTouchZoomedBegin(int /*centerX*/, int /*centerY*/) { zoomStartDxf = getCurrentCameraDxf(); }

void WorldCamera::OnTouchZoomed(int centerX, int centerY, float scrollRate) {
  if (IsAutoMoving() || !canZoom || !canClick) return;
  const auto before = GroundUnder(centerX, centerY);
  if (!before) return;

  isTouching = isDragging = false;
  isZooming = true;
  StopGlide();

  Camera& camera = *m_Camera;
  if (!SetLens(camera, DampedPinch(scrollRate) * static_cast<float>(zoomStartDxf))) return;
  // Has to come after `SetLens`, which sets the distance that the margins depend on, and before
  // the centre is brought within them.
  if (isInWorldMap) FitBoundsToDistance();
  testDist = cameraView_dist;
  SetCameraPosByViewPos(camera, WithinBounds(viewCenter), false);

  const auto after = GroundUnder(centerX, centerY);
  if (!after) return;
  // Puts the ground between the fingers back under them, as far as the bounds allow; at an edge it
  // slips.
  SetCameraPosByViewPos(camera, WithinBounds(viewCenter - Engine::OnGround((*after - *before).XZ())), false);
  TellHub();
  SetZoomCentre(centerX, centerY);
}

/// Below the soft minimum a pinch inward acts ever less, and at the hard one not at all.
float WorldCamera::DampedPinch(float scrollRate) const {
  const float dxf = getCurrentCameraDxf();
  const Band band = ZoomInBand();
  if (!(scrollRate < 1 && dxf < band.soft)) return scrollRate;

  // The rate that would leave the dxf as it is. With a start of 100, a dxf of 80 and a band from
  // 90 (soft) to 70 (hard), it is 0.8 and `room` is 0.5. A rate of 0.7 then becomes 0.1 * 0.75 +
  // 0.7 = 0.775, so the dxf goes to 77.5 and not to 70.
  const float standstill = zoomStartDxf > dxf ? dxf / static_cast<float>(zoomStartDxf) : 1;
  const float room = band.soft > band.hard ? std::max(0.0f, dxf - band.hard) / (band.soft - band.hard) : 0;
  return (standstill - scrollRate) * (1 - room * room) + scrollRate;
}

void WorldCamera::FitBoundsToDistance() {
  const float marginX = Mathf::Round(worldXCurve.Evaluate(cameraView_dist));
  const float marginZ = Mathf::Round(worldYCurve.Evaluate(cameraView_dist));
  worldMinX = marginX;
  worldMaxX = WorldMap::kMapSide - marginX;
  worldMinY = marginZ;
  // A margin of 20 keeps 34 units free on the far side.
  worldMaxY = std::floor(WorldMap::kMapSide - kFarMarginFactor * marginZ);
}

void WorldCamera::UpdateZooming(Camera& camera, Vector3 moveDistVec, float dt) {
  isZooming = false;
  if (isZoomingToDxf) return UpdateZoomToDxf();
  // The spring-back waits until no finger is down and neither a glide nor a rebound moved the
  // camera in this frame.
  if (Tolvane::CoreUtils::inputManager()->GetTouchCount() > 0 || !IsMissing(moveDistVec)) return;
  if (!solveZoomMinSpringBack(camera, dt) && !solveZoomMaxSpringBack(camera, dt)) ZOOM_REBOUND_SPEED = 0;
}

bool WorldCamera::solveZoomMinSpringBack(Camera& camera, float dt) { return SpringBack(camera, ZoomInBand(), 1, dt); }
bool WorldCamera::solveZoomMaxSpringBack(Camera& camera, float dt) { return SpringBack(camera, ZoomOutBand(), -1, dt); }

/// `direction` is the sign of the way from the hard limit to the soft one.
bool WorldCamera::SpringBack(Camera& camera, Band band, float direction, float dt) {
  const float dxf = getCurrentCameraDxf();
  const float remaining = (band.soft - dxf) * direction;
  if (!(remaining > dxf * kDxfRounding)) return false;

  // Fixed once for each spring-back, so that the whole band would take 500 ms. From hard 70 to
  // soft 90 that is 0.04 a millisecond: a frame of 16 ms takes a dxf of 80 to 80.64, and the last
  // step is cut to land on the soft limit.
  if (ZOOM_REBOUND_SPEED == 0) ZOOM_REBOUND_SPEED = (band.soft - band.hard) * direction / kSpringBackMs;
  // Answers true without moving, so that `UpdateZooming` keeps the speed for a later frame.
  if (!ZoomCentreIsOnGround()) return true;
  if (!SetLens(camera, dxf + direction * std::min(ZOOM_REBOUND_SPEED * dt, remaining))) return false;
  SetCameraPosByViewPos(camera, viewCenter, false);
  TellHub();
  return true;
}

}  // namespace Client
