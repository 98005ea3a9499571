// Inside the engine: the lists of behaviours that each step of a frame calls.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// Joining and leaving take constant time; the lists are put in order before a step and tidied after the frame.
class Steps {
 public:
  static void Join(Behaviour& behaviour);
  static void Leave(Behaviour& behaviour);
  /// Before destroyed behaviours are freed.
  static void DropLeavers();

  static void RunStart();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunGUI();

 private:
  class List;
  struct Lists;

  static void Enlist(Behaviour& behaviour, uint8_t steps);
};

}  // namespace Engine
