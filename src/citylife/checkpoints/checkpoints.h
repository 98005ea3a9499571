// The trigger volumes that mark places in a close-up scene, tell the scripts, or carry bodies along.
#pragma once

#include "engine/physics/collider.h"

namespace RPG {

/// What all checkpoints share: their objects go onto the layer "Water".
class CheckpointBase : public Engine::Behaviour, public Engine::TriggerListener {
 public:
  void OnCreate() override;

 protected:
  CheckpointBase() = default;
};

/// Only marks a point.
class Checkpoint : public CheckpointBase {
 public:
  static void Describe(Engine::Type<Checkpoint>& type);

  Engine::Vector3 targetPoint;
};

/// On the first entry, calls the Lua global "RPGBattleTriggerEvent" with its object's name.
class BattleCheckPoint : public CheckpointBase {
 public:
  static void Describe(Engine::Type<BattleCheckPoint>& type);

  void OnTriggerEnter(Engine::Collider& other) override;

  int eventId = 0;  // For scripts.
};

/// Calls the Lua globals "RPGTriggerEnterEvent" and "RPGTriggerExitEvent" with `actId` as a text.
class BoxCheckpoint : public CheckpointBase {
 public:
  static void Describe(Engine::Type<BoxCheckpoint>& type);

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

  int actId = 0;
};

/// Makes whatever enters a child of a moving platform. Leaving does not undo that.
class MoveCheckpoint : public CheckpointBase {
 public:
  static void Describe(Engine::Type<MoveCheckpoint>& type);

  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Engine::Transform> trans;
};

}  // namespace RPG
