// Scales a background of the reference size so that it covers its canvas and keeps its proportions.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class CanvasScaler;
}

namespace App {

class BackgroundAdapter : public Engine::Behaviour {
 public:
  void OnStart();
  void Update() override { OnStart(); }

 private:
  Engine::Ref<Engine::CanvasScaler> _scaler;
};

}  // namespace App
