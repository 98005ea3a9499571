// Holds another component back for a time after each enable.
#pragma once

#include "engine/scene/behaviour.h"

namespace Yelk {

class TweenDelay : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TweenDelay>& type);

  void OnEnable() override;
  void Update() override;

  Engine::Ref<Engine::Behaviour> targetObject;
  float delayTime = 0;  // Scaled seconds.

 private:
  float _elapsedTime = 0;
};

}  // namespace Yelk
