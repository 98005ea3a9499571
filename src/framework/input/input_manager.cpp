/*
 * Turns the pointer and two-finger state of each frame into events for three groups of listeners:
 * plain touches, background touches and zooming, and picks of 3D objects. Update chooses between
 * pinch and pointer by the touch count; the pointer path then goes to Press, Move, Rest or
 * Release. The static IsBgActived, which InputHandler also writes, decides whether the background
 * listeners hear of a step. Press and Release also cast rays through the main camera, and the
 * object picked at the press is kept until the release.
 */
#include "framework/input/input_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/event_system.h"
#include "framework/extensions/object_common.h"

namespace Tolvane {
namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Input;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Ref;
using Engine::Mathf::ToInt;

// Applies only while a begin listener from SetTouch3DRPGEvent is set; the other picks have no
// distance limit.
constexpr float kBattlePickReach = 50;
// The finger distance must change by more than this since the last report before another zoom is
// sent.
constexpr float kPinchStep = 1;  // pixels

// Fails without a main camera. The two pick checks test for one first; callers of RayCashHit3D
// must make sure of it themselves.
Engine::Ray RayThrough(int x, int y) {
  return Engine::Require(Camera::Main(), "the main camera")
      .ScreenPointToRay({static_cast<float>(x), static_cast<float>(y)});
}

std::vector<RaycastHit> AllHits(int x, int y) {
  return Physics::RaycastAll(RayThrough(x, y), Physics::kUnlimited, Engine::Layers::kEverything);
}

// Picks name the parent of the collider's object, so a collider with no parent does not count as a
// pick.
Ref<GameObject> ParentOf(const RaycastHit& hit) { return Framework::ObjectOf(hit.collider->GetTransform().Parent()); }

}  // namespace

void InputManager::Describe(Engine::Type<InputManager>& type) {
  using Self = InputManager;
  type.StaticProperty("IsBgActived", &IsBgActived)
      .Property("MoveThreshold", &Self::MoveThreshold)
      .Property("HoldThreshold", &Self::HoldThreshold)
      .Method("Init", &Self::Init)
      .Method("Update", &Self::Update)
      .Method("GetTouchCount", &Self::GetTouchCount)
      .Method("IsTouchedUI", &Self::IsTouchedUI)
      .Method("IsTouchUIGiven", &Self::IsTouchUIGiven)
      .Method("SetIgnoreUITouchPanels", &Self::SetIgnoreUITouchPanels)
      .Method("AddTouchEvent", &Self::AddTouchEvent)
      .Method("RemoveTouchEvent", &Self::RemoveTouchEvent)
      .Method("AddTouch2DEvent", &Self::AddTouch2DEvent)
      .Method("RemoveTouch2DEvent", &Self::RemoveTouch2DEvent)
      .Method("AddTouchZoomEvent", &Self::AddTouchZoomEvent)
      .Method("RemoveTouchZoomEvent", &Self::RemoveTouchZoomEvent)
      .Method("SetTouch3DEvent", &Self::SetTouch3DEvent)
      .Method("SetTouch3DRPGEvent", &Self::SetTouch3DRPGEvent)
      .Method("RemoveTouch3DEvent", &Self::RemoveTouch3DEvent)
      .Method("TouchBegan3DCheck", &Self::TouchBegan3DCheck)
      .Method("TouchEnded3DCheck", &Self::TouchEnded3DCheck)
      .Method("RayCashHit3D", &Self::RayCashHit3D);
}

void InputManager::Init() { isTouching = isMoving = false; }

int InputManager::GetTouchCount() const { return Input::TouchCount(); }

bool InputManager::IsTouchedUI() const { return Engine::Toolkit::Stage::IsTouchOnUI(); }

// True when the pointer is over at least one of the given objects; an empty list gives false.
bool InputManager::IsTouchUIGiven(const std::vector<Ref<GameObject>>& objects) const {
  const auto hits = Engine::EventSystem::RaycastAll(Input::MousePosition());
  return std::ranges::find_first_of(hits, objects) != hits.end();
}

void InputManager::SetIgnoreUITouchPanels(const std::vector<std::string>& panels) {
  m_ignoreUITouchPanels = {panels.begin(), panels.end()};
}

// These listeners hear touches on the interface as well as on the background.
void InputManager::AddTouchEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                                 const PointListener& held) {
  m_eventTouchBeginAction.Add(begin);
  m_eventTouchMoveAction.Add(move);
  m_eventTouchEndAction.Add(end);
  m_eventTouchHeldAction.Add(held);
}

void InputManager::RemoveTouchEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                                    const PointListener& held) {
  m_eventTouchBeginAction.Remove(begin);
  m_eventTouchMoveAction.Remove(move);
  m_eventTouchEndAction.Remove(end);
  m_eventTouchHeldAction.Remove(held);
}

// These listeners depend on the background state: begin, move and end on IsBgActived, held on a
// press that began there.
void InputManager::AddTouch2DEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                                   const PointListener& held) {
  m_OnTouchBeginAction.Add(begin);
  m_OnTouchMoveAction.Add(move);
  m_OnTouchEndAction.Add(end);
  m_OnTouchHeldAction.Add(held);
}

void InputManager::RemoveTouch2DEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                                      const PointListener& held) {
  m_OnTouchBeginAction.Remove(begin);
  m_OnTouchMoveAction.Remove(move);
  m_OnTouchEndAction.Remove(end);
  m_OnTouchHeldAction.Remove(held);
}

// The begin listener gets -1, -1 in place of a position; the zoom listener gets the point between
// the fingers and a ratio.
void InputManager::AddTouchZoomEvent(const PointListener& begin, const ZoomListener& zoomed) {
  m_OnTouchZoomBeginAction.Add(begin);
  m_OnTouchZoomedAction.Add(zoomed);
}

void InputManager::RemoveTouchZoomEvent(const PointListener& begin, const ZoomListener& zoomed) {
  m_OnTouchZoomBeginAction.Remove(begin);
  m_OnTouchZoomedAction.Remove(zoomed);
}

void InputManager::SetTouch3DEvent(PickListener begin, PickListener hit, PickListener end, PickListener releaseOutside,
                                   EmptyListener empty) {
  m_OnTouchBegan3DCheckAction = std::move(begin);
  SetSharedPickListeners(std::move(hit), std::move(end), std::move(releaseOutside), std::move(empty));
}

// Differs from SetTouch3DEvent in the begin listener alone; the other four are shared, so the
// later call wins. Once set, this begin listener takes precedence until it is replaced by an empty
// one or RemoveTouch3DEvent is called.
void InputManager::SetTouch3DRPGEvent(PickListener begin, PickListener hit, PickListener end,
                                      PickListener releaseOutside, EmptyListener empty) {
  m_OnTouchBegan3DCheckRPGAction = std::move(begin);
  SetSharedPickListeners(std::move(hit), std::move(end), std::move(releaseOutside), std::move(empty));
}

void InputManager::RemoveTouch3DEvent() {
  m_OnTouchBegan3DCheckAction = m_OnTouchBegan3DCheckRPGAction = nullptr;
  SetSharedPickListeners({}, {}, {}, {});
}

void InputManager::SetSharedPickListeners(PickListener hit, PickListener end, PickListener releaseOutside,
                                          EmptyListener empty) {
  m_On3DCheckAction = std::move(hit);
  m_OnTouchEnded3DCheckAction = std::move(end);
  m_OnTouch3DReleaseOutside = std::move(releaseOutside);
  m_onTouche3DEmpty = std::move(empty);
}

void InputManager::Update() {
  const auto keepAlive = weak_from_this().lock();  // a listener may drop the shared manager
  const int count = GetTouchCount();
  // Newest count first, followed by those of the two frames before.
  Inputcountpre = {count, Inputcountpre[0], Inputcountpre[1]};
  // Ends a touch whose release was never seen, but only after three frames without fingers: 1, 0,
  // 0 keeps it, 0, 0, 0 clears it.
  if (Inputcountpre == std::array{0, 0, 0}) isTouching = false;

  if (count == 2) {
    UpdatePinch();
    // Two fingers are no longer a press, so the finger that stays down afterwards does not report
    // a background hold.
    isTouching = false;
    return;
  }
  if (count < 2) UpdatePointer();
  // Reached with any count but two, so the next pinch starts over with a new reference distance.
  isTwoTouchZooming = false;
}

void InputManager::UpdatePinch() {
  if (IsTouchedUI()) return;
  const Engine::Touch first = Input::GetTouch(0);
  const Engine::Touch second = Input::GetTouch(1);
  const float distance = Distance(first.position, second.position);
  // The first frame of a pinch only stores the distance and announces the start; ratios follow
  // from later frames.
  if (!isTwoTouchZooming) {
    isTwoTouchZooming = true;
    firstTwoTouchDist = lastTowTouchDist = distance;
    return m_OnTouchZoomBeginAction(-1, -1);
  }
  const bool moved = first.phase == Engine::TouchPhase::Moved || second.phase == Engine::TouchPhase::Moved;
  // The last test keeps the ratio below from dividing by zero.
  if (moved && std::abs(lastTowTouchDist - distance) > kPinchStep && lastTowTouchDist > 0) {
    const Engine::Vector2 center = (first.position + second.position) / 2;
    // The ratio uses the distance stored at the previous report. Starting at 200 pixels, a spread
    // to 250 sends 200 / 200 = 1, and a further one to 300 sends 200 / 250 = 0.8.
    m_OnTouchZoomedAction(ToInt(center.x), ToInt(center.y), firstTwoTouchDist / lastTowTouchDist);
    lastTowTouchDist = distance;
  }
}

void InputManager::UpdatePointer() {
  const int x = ToInt(Input::MousePosition().x);
  const int y = ToInt(Input::MousePosition().y);
  const bool onScreen = x >= 0 && x <= Engine::Screen::Width() && y >= 0 && y <= Engine::Screen::Height();
  // Measured per axis from the last recorded point, not from the previous frame, so a slow drag
  // adds up. With a threshold of 4 and 100 recorded, 103 still rests and 106 moves.
  const auto differs = [&](int last, int now) { return static_cast<float>(std::abs(last - now)) > MoveThreshold; };
  if (Input::GetMouseButtonDown(0)) {
    // A background press that is still open blocks a second one.
    if (onScreen && !isTouching) Press(x, y);
  } else if (Input::GetMouseButton(0)) {
    if (onScreen) differs(lastTouchX, x) || differs(lastTouchY, y) ? Move(x, y) : Rest(x, y);
  } else if (Input::GetMouseButtonUp(0)) {
    // Has no screen test, unlike the other steps, so a drag that leaves the screen can still end.
    Release(x, y);
  }
}

void InputManager::RecordPosition(int x, int y) {
  lastTouchX = x;
  lastTouchY = y;
}

void InputManager::Press(int x, int y) {
  // Recorded for presses on the interface too, because UpdatePointer measures movement from this
  // point.
  RecordPosition(x, y);
  if (IsBgActived) {
    isTouching = true;
    m_OnTouchBeginAction(x, y);
  }
  // Runs whatever IsBgActived says, since the check makes its own test for the interface.
  const bool picked = TouchBegan3DCheck(x, y);
  m_eventTouchBeginAction(x, y);
  if (!picked && IsBgActived) m_onTouche3DEmpty();
  // Taken after the listeners have run, so their time does not count towards the hold.
  startHoldTime = Engine::Time::Now();
}

void InputManager::Move(int x, int y) {
  if (IsBgActived || !IsTouchedUI()) {
    // A press that began on the interface and slides off it becomes a background drag here. Its
    // listeners then get moves without a begin, and isTouching stays false.
    IsBgActived = isMoving = true;
    RecordPosition(x, y);
    m_OnTouchMoveAction(x, y);
  }
  m_eventTouchMoveAction(x, y);
}

void InputManager::Rest(int x, int y) {
  // The first still frame after a movement restarts the clock, so a hold measures time at rest and
  // not time since the press.
  if (std::exchange(isMoving, false)) startHoldTime = Engine::Time::Now();
  if (Engine::Time::Now() - startHoldTime <= HoldThreshold) return;
  if (isTouching) {
    // Moves the reference point along with small drifts, so they do not add up to a move during a
    // long hold.
    RecordPosition(x, y);
    m_OnTouchHeldAction(x, y);
  }
  // Sent in every resting frame past the threshold, not once per hold.
  m_eventTouchHeldAction(x, y);
}

void InputManager::Release(int x, int y) {
  if (IsBgActived) {
    isTouching = isMoving = false;
    m_OnTouchEndAction(x, y);
  }
  // Comes before the plain end event, so those listeners find the pick already cleared when a main
  // camera exists.
  TouchEnded3DCheck(x, y);
  m_eventTouchEndAction(x, y);
}

// Remembers the pick for the release: the parent's name as the id, and the object that carries the
// collider. A null hit, or one without a parent, clears both.
Ref<GameObject> InputManager::StorePick(const RaycastHit* hit) {
  const Ref<GameObject> picked = hit ? ParentOf(*hit) : nullptr;
  m_touch3DGameobjectId = picked ? picked->Name() : "";
  m_touch3DCollider = picked ? Framework::ObjectOf(hit->collider) : nullptr;
  return picked;
}

bool InputManager::TouchBegan3DCheck(int x, int y) {
  // A press on the interface must not pick the object behind it.
  if (IsTouchedUI() || !Camera::Main()) return false;
  Ref<GameObject> picked;
  // The RPG listener gets the single hit of a short ray; otherwise all hits along an unlimited ray
  // are gathered.
  if (m_OnTouchBegan3DCheckRPGAction) {
    const std::optional<RaycastHit> hit = Physics::Raycast(RayThrough(x, y), kBattlePickReach);
    picked = StorePick(hit ? &*hit : nullptr);
  } else {
    const std::vector<RaycastHit> hits = AllHits(x, y);
    picked = StorePick(hits.empty() ? nullptr : &hits.back());
  }
  if (!picked) return false;
  const auto& listener = m_OnTouchBegan3DCheckRPGAction ? m_OnTouchBegan3DCheckRPGAction : m_OnTouchBegan3DCheckAction;
  listener(x, y, picked->Name(), picked);
  return true;
}

// Reports what lies under the release. Returns true when some hit has a parent, whether or not it
// is the object that was pressed.
bool InputManager::TouchEnded3DCheck(int x, int y) {
  if (!Camera::Main()) return false;
  const std::vector<RaycastHit> hits = AllHits(x, y);
  const auto hit = std::ranges::find_if(hits, [](const RaycastHit& each) { return static_cast<bool>(ParentOf(each)); });
  const Ref<GameObject> picked = hit != hits.end() ? ParentOf(*hit) : nullptr;
  const std::string id = picked ? picked->Name() : "";
  if (picked) {
    m_On3DCheckAction(x, y, id, picked);
  } else if (m_touch3DCollider) {
    // The press picked something but the release found nothing, so the id comes from the stored
    // pick and no object is passed.
    m_OnTouch3DReleaseOutside(x, y, m_touch3DGameobjectId, nullptr);
  }
  // Cleared after the outside case has used the stored id, and before the end listener, which runs
  // in both cases.
  StorePick(nullptr);
  m_OnTouchEnded3DCheckAction(x, y, id, picked);
  return hit != hits.end();
}

// Returns all hits and writes to index the one nearest their middle, or -1 when there are none.
// The pointer is written without a test, so it must not be null.
std::vector<RaycastHit> InputManager::RayCashHit3D(int x, int y, int* index) const {
  std::vector<RaycastHit> hits = AllHits(x, y);
  *index = -1;
  if (hits.empty()) return hits;
  // A running halving, so later objects weigh more than in a mean.
  Engine::Vector3 middle = hits.front().collider->GetTransform().Position();
  // Colliders at 0, 4 and 8 on one axis give 0, then 2, then 5, where a mean would give 4.
  for (const RaycastHit& hit : hits) middle = (middle + hit.collider->GetTransform().Position()) / 2;
  // Compares the points where the ray struck, not the colliders' positions. With points at 0, 4
  // and 8 and a middle of 5, the index is 1; on a tie the earlier hit wins.
  const auto nearest =
      std::ranges::min_element(hits, {}, [&](const RaycastHit& hit) { return Distance(hit.point, middle); });
  *index = static_cast<int>(nearest - hits.begin());
  return hits;
}

}  // namespace Tolvane
