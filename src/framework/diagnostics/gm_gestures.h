// In development builds, drawing circles on the screen opens the scripts' developer panel.
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/diagnostics/circle_gesture.h"

namespace Framework {

class GMGestures : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<GMGestures>& type);

  /// A failure is only logged.
  static void ShowGMPanel();

  void Start() override;
  void Update() override;

  int numOfCircleToShow = 1;

 private:
  void FollowFinger();
  void FollowMouse();

  CircleGesture m_gesture;
};

}  // namespace Framework
