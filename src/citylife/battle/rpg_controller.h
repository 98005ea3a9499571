// Takes the game into the close-up battle mode and out of it again.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Camera;
}

namespace CityLife {

class RpgHostController;

class RPGController : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RPGController>& type);

  /// Each sets the frame rate and then the pipeline. A second entry remembers the close-up rate as the one to restore.
  void EnterRPG();
  void ExitRPG();
  void EnterFight() const { Engine::Log::Info("RPGController:EnterFight"); }
  void ExitFight() const { Engine::Log::Info("RPGController:ExitFight"); }

  /// The render feature of ultimate abilities.
  void SetRenderFeatureEnable(bool enable) const;
  void DisableRenderFeature() const { SetRenderFeatureEnable(false); }

  void Update() override;

  Engine::Ref<Engine::Transform> DemoCharacter;  // Stands in for the player's character.
  Engine::Ref<RpgHostController> HostContainer;
  Engine::Ref<Engine::Transform> CharacterCamera;
  /// Asks for the player's character to take the stand-in's place in the next frame.
  bool isActiviteHostContainer = false;

  // For scripts.
  Engine::Ref<Engine::Transform> MobileUI;
  Engine::Ref<Engine::Transform> CameraRoot;
  Engine::Ref<Engine::Camera> CameraMain;

 private:
  int m_mapFrameRate = 60;
};

}  // namespace CityLife
