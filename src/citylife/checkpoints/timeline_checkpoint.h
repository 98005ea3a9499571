// A trigger volume that plays a cutscene in the character's place, slows a train, or shows a task.
#pragma once

#include <string>

#include "citylife/checkpoints/checkpoints.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace RPG {

/// It switches its object off after the cutscene, or at once when it has a train; the cutscene still ends on time.
class TimelineCheckpoint : public CheckpointBase {
 public:
  static void Describe(Engine::Type<TimelineCheckpoint>& type);

  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Engine::Transform> timeLineTrans;  // The cutscene's object, inactive until it plays.
  float timeLineDruation = 5;                    // Scaled seconds.
  Engine::Ref<Engine::Transform> actor;          // Its child "Graphics" is hidden meanwhile.
  Engine::Ref<Engine::Transform> nextPoint;      // Where the actor shows again.
  Engine::Ref<Engine::Text> text;
  std::string taskDesc;
  Engine::Ref<Engine::Animator> train;

 private:
  void EndCutscene();
  void ShowActor(bool shown) const;
};

}  // namespace RPG
