// Stops the renderer on its object from casting a shadow.
#pragma once

#include "engine/render/renderer.h"

namespace Zubo {

class ShadowCastingOff : public Engine::Behaviour {
 public:
  void OnCreate() override { Engine::Require(GetComponent<Engine::Renderer>(), "the renderer").castShadows = false; }
};

}  // namespace Zubo
