// Picks the object under the mouse, for a developer's own code to drag.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Troop {

class BattleTest : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<BattleTest>& type);

  void Start() override { name = Name(); }
  void Update() override { WorldPos = GetTransform().Position(); }

  /// False, and nothing changes, when there is no collider within 100 units of the main camera.
  bool CheckGameObject();

  std::string name;
  Engine::Vector3 WorldPos;
  Engine::Ref<Engine::Transform> dragGameObject;
  int canDrag = 0;  // layer masks
  int canDrag2 = 0;
  Engine::Vector3 offset;
  bool isClickCube = false;
  Engine::Vector3 targetScreenPoint;
};

}  // namespace Troop
