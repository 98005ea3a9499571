// A trigger volume whose wind pushes the bodies inside it, light and heavy alike.
#pragma once

#include "engine/physics/collider.h"

namespace WorldMap {

class Sandstorm : public Engine::Behaviour, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Type<Sandstorm>& type);

  void Start() override { WindDirection = GetTransform().Forward(); }
  void OnTriggerStay(Engine::Collider& other) override;

  float WindForce = 5;

 private:
  Engine::Vector3 WindDirection;
};

}  // namespace WorldMap
