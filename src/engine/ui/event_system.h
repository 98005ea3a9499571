// Brings presses to the elements of the canvases.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Presses are delivered with or without this component. It is the switch: while the current one is disabled, neither
/// the canvases nor the toolkit take new presses.
class EventSystem : public Behaviour {
 public:
  static void Describe(Type<EventSystem>& type);

  /// The one that was enabled last, for as long as it exists.
  static Ref<EventSystem> Current();
  static bool AcceptsPresses();

  /// The object of the button that took the last press, interactable or not; none when that press was elsewhere.
  static Ref<GameObject> CurrentSelectedGameObject();
  /// The objects of all graphics at a screen point, the topmost first.
  static std::vector<Ref<GameObject>> RaycastAll(Vector2 screen_point);
  /// Whether the primary pointer is on a canvas graphic, an invisible one too.
  static bool IsPointerOverGameObject();

  /// For the frame loop.
  static void DeliverPresses();

 protected:
  void OnEnable() override;
};

}  // namespace Engine
