// Steers the player's character by a stick, relative to the main camera.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class InputAxes;
}
namespace RPG {
class EntityHost;
}

namespace CityLife {

/// The character moves only while the joystick is held for longer than a tap; the axes alone turn it on the spot. Its
/// turns and changes of speed go by frames, and are tuned for 30 a second.
class RpgHostController : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RpgHostController>& type);

  /// Shows the character at that place, and has the `CharacterCamera` on that object follow it.
  void Acitvite(Engine::Vector3 localPosition, const Engine::Transform& CharacterCamera);
  /// The joystick's press and release; both do nothing before the first frame.
  void SetJosyBegin();
  void SetJosyEnd();

  void Start() override;
  void Update() override;

  /// While they are at rest, or missing, the engine's axes "Movement X" and "Movement Y" are read.
  Engine::Ref<Engine::InputAxes> MovementAxes;
  Engine::Ref<Engine::InputAxes> CameraAxes;  // For content.
  Engine::Ref<Engine::Transform> host;        // The model. An entity that it already has is not initialised here.
  Engine::Ref<RPG::EntityHost> entityHost;
  float movementX = 0;
  float movementY = 0;
  float delay = 0.2f;        // The longest tap, in seconds.
  float changeSpeed = 0.2f;  // What each frame adds to the blend toward a new speed.

 private:
  Engine::Vector3 ReadStick(RPG::EntityHost& entity);
  bool ChooseGait(RPG::EntityHost& entity);
  void AimForSpeed(float speed);
  void TurnToward(Engine::Vector3 direction, RPG::EntityHost& entity);
  void Advance(RPG::EntityHost& entity);

  bool m_held = false;
  double m_pressTime = 0;
  float m_targetSpeed = 0;
  float m_speedBlend = 0;
};

}  // namespace CityLife
