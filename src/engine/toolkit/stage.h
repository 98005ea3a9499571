// Where the toolkit's widgets are shown and pressed.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/container.h"

namespace Engine {
class Camera;
}

namespace Engine::Toolkit {

/// Holds the design size, on the object "Stage".
class ContentScaler : public Behaviour {
 public:
  static void Describe(Type<ContentScaler>& type);

  /// Pixels per unit: the largest at which the design still fits the screen, or 1 without a design size.
  float Factor() const;

  int designWidth = 0;
  int designHeight = 0;
};

/// Its objects "Stage" and "Stage Camera" are made on first use and survive scene loads.
class Stage {
 public:
  static void Describe(Type<Stage>& type);

  /// Covers the screen, in design units with y downward.
  static Container& Root();
  static Ref<GameObject> GetGameObject();
  /// The only camera that draws the widgets: at first a base camera that comes last and keeps the picture under it.
  static Ref<Camera> GetCamera();
  /// The same, but none rather than a new one.
  static Ref<Camera> FindCamera();

  static void SetDesignSize(int width, int height);
  static float ContentScaleFactor();
  /// From the screen's pixels with y upward, as input and cameras give them, to those that widgets take.
  static Vector2 ToGlobal(Vector2 screen_point);

  /// Whether a finger, or with none down the pointer, was on a touchable widget when this frame began. A click that
  /// closes its own panel thus still counts as one on the interface.
  static bool IsTouchOnUI();

  /// Puts the widget on top of the root until a press begins outside it, or another is shown.
  static void ShowPopup(Widget& popup, Vector2 global_point);

  /// For the frame loop.
  static void DeliverPresses();
};

}  // namespace Engine::Toolkit
