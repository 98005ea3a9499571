// Turns the pointer and the touches into begins, moves, holds, ends, pinches and picks of scene objects.
#pragma once

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/game_object.h"

namespace Engine {
struct RaycastHit;
}

namespace Tolvane {

/// Does nothing until its owner calls `Update`, once a frame. Positions are whole pixels from the lower left. Any
/// listener may be empty, and a listener's failure reaches the caller of `Update`.
class InputManager : public Engine::Shared {
 public:
  using PointListener = Engine::Callback<void(int x, int y)>;
  /// The ratio is the fingers' first distance over their distance at the previous report.
  using ZoomListener = Engine::Callback<void(int centerX, int centerY, float ratio)>;
  /// What is picked is the parent of the collider's object, and its name is the id.
  using PickListener = Engine::Callback<void(int x, int y, const std::string& id, Engine::Ref<Engine::GameObject>)>;
  using EmptyListener = Engine::Callback<void()>;

  static void Describe(Engine::Type<InputManager>& type);

  void Init();
  void Update();

  int GetTouchCount() const;
  bool IsTouchedUI() const;
  /// Whether one of the objects is among the canvas elements under the pointer.
  bool IsTouchUIGiven(const std::vector<Engine::Ref<Engine::GameObject>>& objects) const;
  /// The names are only stored.
  void SetIgnoreUITouchPanels(const std::vector<std::string>& panels);

  /// Hear every touch.
  void AddTouchEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                     const PointListener& held = {});
  void RemoveTouchEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                        const PointListener& held = {});
  /// Hear the touches that began on the background, or have moved onto it.
  void AddTouch2DEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                       const PointListener& held = {});
  void RemoveTouch2DEvent(const PointListener& begin, const PointListener& move, const PointListener& end,
                          const PointListener& held = {});
  /// A pinch begins at (-1, -1).
  void AddTouchZoomEvent(const PointListener& begin, const ZoomListener& zoomed);
  void RemoveTouchZoomEvent(const PointListener& begin, const ZoomListener& zoomed);

  /// Each replaces its own `begin` and the four listeners that both share. The battle's `begin` has precedence.
  void SetTouch3DEvent(PickListener begin, PickListener hit, PickListener end, PickListener releaseOutside,
                       EmptyListener empty);
  void SetTouch3DRPGEvent(PickListener begin, PickListener hit, PickListener end, PickListener releaseOutside,
                          EmptyListener empty);
  void RemoveTouch3DEvent();

  /// Picks the last of the hits; for the battle, the nearest within reach.
  bool TouchBegan3DCheck(int x, int y);
  /// Picks the first hit whose object has a parent.
  bool TouchEnded3DCheck(int x, int y);
  /// Every hit through the main camera, and the index of the one nearest the middle of the hit objects, or -1.
  std::vector<Engine::RaycastHit> RayCashHit3D(int x, int y, int* index) const;

  /// Whether the latest press began off the interface; `InputHandler` keeps it.
  static inline bool IsBgActived = false;
  float MoveThreshold = 0;     // pixels on either axis
  float HoldThreshold = 0.4f;  // scaled seconds

 private:
  using PointEvent = Engine::Event<void(int, int)>;

  void UpdatePinch();
  void UpdatePointer();
  void Press(int x, int y);
  void Move(int x, int y);
  void Rest(int x, int y);
  void Release(int x, int y);
  void RecordPosition(int x, int y);
  void SetSharedPickListeners(PickListener hit, PickListener end, PickListener releaseOutside, EmptyListener empty);
  /// Stores what a begin has picked, and answers the object to report.
  Engine::Ref<Engine::GameObject> StorePick(const Engine::RaycastHit* hit);

  double startHoldTime = 0;
  bool isTouching = false;
  bool isMoving = false;
  int lastTouchX = 0;
  int lastTouchY = 0;
  std::string m_touch3DGameobjectId;
  Engine::Ref<Engine::GameObject> m_touch3DCollider;
  std::unordered_set<std::string> m_ignoreUITouchPanels;
  bool isTwoTouchZooming = false;
  float lastTowTouchDist = 0;
  float firstTwoTouchDist = 0;
  std::array<int, 3> Inputcountpre{};  // touch counts of the last frames, newest first

  PointEvent m_OnTouchBeginAction;
  PointEvent m_OnTouchMoveAction;
  PointEvent m_OnTouchHeldAction;
  PointEvent m_OnTouchEndAction;
  PointEvent m_eventTouchBeginAction;
  PointEvent m_eventTouchMoveAction;
  PointEvent m_eventTouchHeldAction;
  PointEvent m_eventTouchEndAction;
  PointEvent m_OnTouchZoomBeginAction;
  Engine::Event<void(int, int, float)> m_OnTouchZoomedAction;

  PickListener m_OnTouchBegan3DCheckRPGAction;
  PickListener m_OnTouchBegan3DCheckAction;
  PickListener m_OnTouchEnded3DCheckAction;
  PickListener m_On3DCheckAction;
  PickListener m_OnTouch3DReleaseOutside;
  EmptyListener m_onTouche3DEmpty;
};

}  // namespace Tolvane
