// The player's character: it idles, turns on the spot, and walks or runs.
#pragma once

#include "citylife/battle/entity_base.h"

namespace RPG {

class EntityHost : public EntityBase {
 public:
  static void Describe(Engine::Type<EntityHost>& type);

  void InitState(Engine::Transform& model) override;

  // Units a second.
  float walkSpeed = 3;
  float runSpeed = 5;
  float moveSpeed = 1;

  // Shares of the remaining turn that one frame makes; more than 1 is all of it. The states choose `rotateSpeed`.
  float rotateSpeed = 1;
  float turn90RotateSpeed = 0.08f;
  float turn180RotateSpeed = 0.16f;
  float runturnSpeed = 5;

  float targeteulerY = 0;  // Degrees still to turn, positive to the right.
};

}  // namespace RPG
