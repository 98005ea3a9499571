// Shows where a body touches an invisible wall. The wall itself is a solid collider inside this trigger volume.
#pragma once

#include "engine/physics/collider.h"

namespace RPG {

class AirWall : public Engine::Behaviour, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Type<AirWall>& type);

  /// Hides the effect, and undoes the wall's scale along x on it.
  void OnCreate() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& /*other*/) override { TriggerEffect->SetActive(false); }

  Engine::Ref<Engine::GameObject> TriggerEffect;
};

}  // namespace RPG
