// Remembers which widgets each finger pressed, and tells them what it does.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

namespace Engine::Toolkit {

class Widget;

/// Points are global. `hit` is the topmost widget under the finger, or null. Listeners may change the tree freely.
class PressRouter {
 public:
  void Begin(int finger_id, Vector2 point, Widget* hit);
  void Move(int finger_id, Vector2 point);
  void End(int finger_id, Vector2 point, Widget* hit);

 private:
  using Chain = std::vector<std::shared_ptr<Widget>>;

  /// The widget and its parents, innermost first.
  static Chain ChainOf(Widget* widget);

  std::unordered_map<int, Chain> m_pressed;
};

}  // namespace Engine::Toolkit
