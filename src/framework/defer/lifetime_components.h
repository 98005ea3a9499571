// Components that decide when their object is there.
#pragma once

#include "engine/scene/behaviour.h"

namespace Framework {

/// Hides its object and all its children in its first frame, and shows them all again after a while.
class Delay : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Delay>& type);

  void Start() override;

  float delayTime = 1;  // scaled seconds

 private:
  void DelayFunc();
};

/// Keeps its object across scene loads.
class DontDestroy : public Engine::Behaviour {
 public:
  void OnCreate() override { Engine::DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace Framework
