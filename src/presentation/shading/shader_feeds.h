// Small components that hand shaders a value in every frame.
#pragma once

#include "engine/math/matrix.h"
#include "engine/render/property_block.h"
#include "engine/scene/behaviour.h"

namespace Presentation {

/// Gives the shared material of its mesh renderer "_WorldToProjector", which takes a cube as wide as its box collider
/// to the range -1 to 1. The box's height and depth do not count.
class CustomProjector : public Engine::Behaviour {
 public:
  void Update() override;

 private:
  Engine::Matrix4 m_worldToProjector;
};

/// Publishes "_ZuboTime": the length of the frame, not the running time, times 1/2, 1, 2 and 4.
class ShaderUseZuboTime : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<ShaderUseZuboTime>& type);

  static Engine::PropertyId ID_ZuboTime();

  void Update() override;
};

/// Publishes its object's light as "_CustomLightIntensity", "_CustomLightColor" and "_CustomLightDir".
class outputForward : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<outputForward>& type);

  void Update() override;

  bool setCustomLight = false;
};

}  // namespace Presentation
